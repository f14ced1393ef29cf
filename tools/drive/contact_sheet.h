#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace fw::drive {

constexpr int kFrameWidth = static_cast<int>(kScreenSize.width);
constexpr int kFrameHeight = static_cast<int>(kScreenSize.height);
/// A frame's RGBA rows, top first.
using Pixels = std::vector<std::uint8_t>;

/// Small captioned frames, 24 to a page: STEM-1.png, STEM-2.png...
class ContactSheet {
 public:
  /// Removes the pages that an earlier run left under that name.
  explicit ContactSheet(std::string stem);

  void add(const Pixels& frame, const std::string& caption);
  /// Writes the page in hand.
  void finish();

 private:
  std::string pathOfPage(int number) const;

  std::string stem_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> page_{nullptr, cairo_surface_destroy};
  int pagesWritten_ = 0;
  int framesOnPage_ = 0;
};

}  // namespace fw::drive

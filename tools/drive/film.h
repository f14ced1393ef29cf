#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "drive/contact_sheet.h"
#include "drive/options.h"

namespace fw::drive {

/// Draws the present frame into a PNG file, or throws `std::runtime_error`.
void saveShot(const std::filesystem::path& path);

/// Frames from a run, as single files, as contact sheets or both.
class Film {
 public:
  Film(std::string scriptName, const Options& options);

  /// True when no frame has been taken for a while.
  bool isDue(double seconds) const;
  /// Does nothing if the last frame would look the same.
  void take(double seconds, const std::string& caption);
  void finish();

 private:
  std::string scriptName_;
  std::filesystem::path folder_;
  std::optional<ContactSheet> sheet_;
  std::optional<double> lastTaken_;
};

}  // namespace fw::drive

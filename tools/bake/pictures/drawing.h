#pragma once

#include <string>
#include <unordered_map>

#include "bake/pictures/plane.h"

namespace bake::pictures {

/// Plain SVG that refers to nothing outside itself.
class Drawing {
 public:
  std::string body;
  Box bounds;  ///< roughly; it errs on the large side

  /// Adds a gradient, clip or the like, unless an equal one is there, and returns its id.
  /// `rest` is the element's text after its name.
  std::string define(std::string_view name, const std::string& rest);
  /// The same, as "url(#id)".
  std::string url(std::string_view name, const std::string& rest) { return "url(#" + define(name, rest) + ")"; }
  /// A whole document of that many pixels.
  std::string document(int width, int height, const Matrix& toPixels) const;
  /// Changes whenever the drawing does.
  std::string fingerprint() const;

 private:
  std::string definitions;
  std::unordered_map<std::string, std::string> ids;
};

}  // namespace bake::pictures

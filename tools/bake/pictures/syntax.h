#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/plane.h"

// The small languages inside attributes.
namespace bake::pictures {

/// A malformed value. Whoever knows the element that holds it turns it into a SourceError.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Property {
  std::string name, value;
};

std::string_view trim(std::string_view text);
/// Splits at any of the separators, except inside brackets. Pieces are trimmed, and empty ones dropped.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// A list of names: split at commas if there is one, otherwise at blanks, unless all of it is one known name.
std::vector<std::string> parseNames(std::string_view text, const std::function<bool(const std::string&)>& known);
/// The declarations of a `style` attribute.
std::vector<Property> parseStyle(std::string_view text);

/// Takes a number, and the blanks and commas before it, off the front of the text.
std::optional<double> takeNumber(std::string_view& text);
std::vector<double> parseNumbers(std::string_view text, size_t least, size_t most);
double parseNumber(std::string_view text);
Vec parseVec(std::string_view text);
/// "x y", or one factor for both.
Vec parseScale(std::string_view text);
Box parseViewBox(std::string_view text);
Matrix parseTransform(std::string_view text);
/// The box about SVG path data.
Box pathBounds(std::string_view data);

std::string toSvg(const Matrix& matrix);
void appendEscaped(std::string& out, std::string_view text);
void appendAttribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace bake::pictures

/*
 * Turns the text of picture attributes into numbers, boxes, matrices and names, and writes
 * matrices and attributes back as SVG text. The numeric parsers rest on takeNumber, which eats one
 * number off the front of a view; parseNumbers repeats it and insists that nothing but blanks is
 * left. parseTransform cuts its text into steps, has transformStep build a matrix for each, and
 * multiplies them. Malformed values throw BadValue, which carries no position. The views that trim
 * and split return point into the caller's text, so that text must outlive them.
 */
#include "bake/pictures/syntax.h"

#include <fmt/format.h>

#include <charconv>

namespace bake::pictures {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

Matrix transformStep(std::string_view name, std::string_view arguments) {
  if (name == "scale") return Matrix::scaling(parseScale(arguments));
  if (name == "skewX") return {1, 0, std::tan(radians(parseNumber(arguments))), 1};
  if (name == "skewY") return {1, std::tan(radians(parseNumber(arguments))), 0, 1};
  if (name == "translate") {
    const auto n = parseNumbers(arguments, 1, 2);
    return Matrix::translation({n[0], n.size() > 1 ? n[1] : 0});
  }
  if (name == "rotate") {
    auto n = parseNumbers(arguments, 1, 3);
    // Missing centre coordinates become 0, so "rotate(30)" turns about the origin.
    n.resize(3);
    // The rightmost factor acts first: the centre moves to the origin, the turn happens there, and
    // the centre moves back.
    return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
  }
  if (name == "matrix") {
    const auto n = parseNumbers(arguments, 6, 6);
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
  }
  throw BadValue(fmt::format("unknown transform '{}'", name));
}

}  // namespace

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  int depth = 0;
  // The loop runs one step past the last character, so that the end of the text closes the last
  // piece as a separator would.
  for (size_t start = 0, i = 0; i <= text.size(); ++i) {
    if (i < text.size()) {
      depth += (text[i] == '(') - (text[i] == ')');
      // At a closing bracket the depth is already back to 0, but the bracket stays in its piece
      // unless it is a separator itself.
      if (depth > 0 || separators.find(text[i]) == separators.npos) continue;
    }
    if (const auto piece = trim(text.substr(start, i - start)); !piece.empty()) pieces.push_back(piece);
    start = i + 1;
  }
  return pieces;
}

std::vector<std::string> parseNames(std::string_view text, const std::function<bool(const std::string&)>& known) {
  // The whole text is tried first, so a known name may itself hold blanks or commas.
  if (known(std::string(text))) return {std::string(text)};
  const auto names = split(text, text.find(',') == text.npos ? kBlanks : ",");
  return {names.begin(), names.end()};
}

std::vector<Property> parseStyle(std::string_view text) {
  std::vector<Property> properties;
  for (const auto declaration : split(text, ";")) {
    // Only the first colon divides name from value, so the value may hold more of them.
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos) throw BadValue(fmt::format("malformed style '{}'", declaration));
    properties.push_back(
        {std::string(trim(declaration.substr(0, colon))), std::string(trim(declaration.substr(colon + 1)))});
  }
  return properties;
}

std::optional<double> takeNumber(std::string_view& text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so they go first.
  while (!text.empty() && (text[0] == ' ' || text[0] == ',' || text[0] == '+' || text[0] == '\n' || text[0] == '\t'))
    text.remove_prefix(1);
  double value = 0;
  // Parsing stops at the first character that cannot continue the number, so "10-5" yields 10 and,
  // on the next call, -5.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which are refused here. On failure the offending
  // text stays in the view, where parseNumbers finds it.
  if (error != std::errc{} || !std::isfinite(value)) return {};
  text.remove_prefix(end - text.data());
  return value;
}

std::vector<double> parseNumbers(std::string_view text, size_t least, size_t most) {
  std::vector<double> numbers;
  auto rest = text;
  while (const auto number = takeNumber(rest)) numbers.push_back(*number);
  // Leftover text means something that is not a number, such as the unit in "10px".
  if (!trim(rest).empty() || numbers.size() < least || numbers.size() > most)
    throw BadValue(fmt::format("expected {}{} number(s), not '{}'", least, most > least ? " or more" : "", text));
  return numbers;
}

double parseNumber(std::string_view text) { return parseNumbers(text, 1, 1)[0]; }

Vec parseVec(std::string_view text) {
  const auto n = parseNumbers(text, 2, 2);
  return {n[0], n[1]};
}

Vec parseScale(std::string_view text) {
  const auto n = parseNumbers(text, 1, 2);
  // With a single number, front and back are the same element, so "2" scales both axes by 2.
  return {n.front(), n.back()};
}

Box parseViewBox(std::string_view text) {
  const auto n = parseNumbers(text, 4, 4);
  if (n[2] <= 0 || n[3] <= 0) throw BadValue(fmt::format("the view box '{}' has no size", text));
  // The text gives a corner and a size, the box holds two corners: "10 20 100 50" becomes (10, 20)
  // to (110, 70).
  return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  for (auto rest = trim(text); !rest.empty();) {
    const size_t open = rest.find('('), close = rest.find(')');
    // A missing opening bracket is npos, which is greater than any position, so the second test
    // catches it too.
    if (close == rest.npos || open > close) throw BadValue(fmt::format("malformed transform '{}'", text));
    // Each step multiplies on the right, so the step written last acts on a point first, as SVG
    // demands.
    matrix = matrix * transformStep(trim(rest.substr(0, open)), rest.substr(open + 1, close - open - 1));
    // After the last step the search returns npos; the minimum turns that into "drop everything",
    // since removing more than the view holds is undefined.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,", close + 1)));
  }
  return matrix;
}

std::string toSvg(const Matrix& m) {
  return fmt::format("matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f})", m.a, m.b, m.c, m.d, m.e, m.f);
}

// These three are enough inside double quotes, where '>' and the apostrophe may stand as they are.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out.append(" ").append(name).append("=\"");
  appendEscaped(out, value);
  out += '"';
}

}  // namespace bake::pictures

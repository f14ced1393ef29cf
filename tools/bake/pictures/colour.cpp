/*
 * Turns colour text into channels from 0 to 1, derives shadows and lights from them, and writes
 * them back as SVG text. parseColour is the way in; for shade() and tint() it comes round again to
 * read their first argument with the same palette. Shadows and lights go through hue, saturation
 * and value, so that a hue can turn apart from its brightness.
 */
#include "bake/pictures/colour.h"

#include <fmt/format.h>

#include <charconv>

#include "bake/pictures/syntax.h"

namespace bake::pictures {
namespace {

// Looked up after the palette, so a palette entry of the same name wins. The values go through
// parseHex and must keep to its forms.
const std::map<std::string_view, std::string_view> kBasicColours{
    {"white", "#fff"},     {"black", "#000"},    {"grey", "#808080"},     {"gray", "#808080"},  {"silver", "#c0c0c0"},
    {"red", "#f00"},       {"green", "#008000"}, {"blue", "#00f"},        {"yellow", "#ff0"},   {"pink", "#ffc0cb"},
    {"purple", "#800080"}, {"brown", "#a52a2a"}, {"tan", "#d2b48c"},      {"ivory", "#fffff0"}, {"lavender", "#e6e6fa"},
    {"cyan", "#0ff"},      {"magenta", "#f0f"},  {"transparent", "#fff0"}};

// Hue is in degrees, the others run from 0 to 1. shade and lit may pass on a hue slightly below 0,
// which toColour wraps.
struct Hsv {
  double hue, saturation, value;
};

Hsv toHsv(Colour c) {
  const double high = std::max({c.r, c.g, c.b}), range = high - std::min({c.r, c.g, c.b});
  // Greys have no hue, and black would divide by zero below.
  if (range == 0) return {0, 0, high};
  const double sector = high == c.r   ? (c.g - c.b) / range
                        : high == c.g ? 2 + (c.b - c.r) / range
                                      : 4 + (c.r - c.g) / range;
  // Red with more blue than green has a negative sector: -0.5 gives -30, which becomes 330.
  return {std::fmod(sector * 60 + 360, 360), range / high, high};
}

Colour toColour(Hsv c, double alpha) {
  const auto channel = [&](double n) {
    const double k = std::fmod(n + c.hue / 60 + 6, 6);
    return c.value * (1 - c.saturation * std::clamp(std::min(k, 4 - k), 0., 1.));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

// The alpha is that of a; b's is ignored.
Colour mix(Colour a, Colour b, double t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), a.alpha};
}

/// How far a hue turns in full shadow. Dark yellow is mud, so yellows turn the most.
double hueTurn(double hue) {
  // Pairs of hue and turn, both in degrees. Hue 60 lies 15/17 of the way from 45 to 62, so it
  // turns by about -44. The two ends agree, so there is no jump at red.
  constexpr Vec kTurns[] = {{0, -14},  {25, -14}, {45, -30}, {62, -46}, {80, 24},  {130, 24},
                            {190, 16}, {240, 6},  {275, 0},  {330, -4}, {360, -14}};
  size_t i = 1;
  while (i + 1 < std::size(kTurns) && kTurns[i].x < hue) ++i;
  const Vec from = kTurns[i - 1], to = kTurns[i];
  return std::lerp(from.y, to.y, (hue - from.x) / (to.x - from.x));
}

double parseFraction(std::string_view text, double whole) {
  const bool percent = text.ends_with('%');
  return std::clamp(parseNumber(text.substr(0, text.size() - percent)) / (percent ? 100 : whole), 0., 1.);
}

/// #rgb, #rgba, #rrggbb or #rrggbbaa.
std::optional<Colour> parseHex(std::string_view text) {
  if (!text.starts_with('#')) return {};
  text.remove_prefix(1);
  // Up to four characters mean one digit a channel. Five then fail the remainder test, and two
  // give too few channels.
  const size_t digits = text.size() > 4 ? 2 : 1, count = text.size() / digits;
  if (text.size() % digits != 0 || count < 3 || count > 4) return {};
  double channels[] = {0, 0, 0, 1};
  for (size_t i = 0; i < count; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
    // 8 of 15 equals 88 of ff, so the short and long forms agree.
    channels[i] = value / (digits == 1 ? 15. : 255.);
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Colour> parseFunction(std::string_view name, std::string_view inside, const Palette& palette) {
  const auto arguments = split(inside, ", /");
  if ((name == "shade" || name == "tint") && arguments.size() == 2)
    return (name == "shade" ? shade : tint)(parseColour(arguments[0], palette), parseFraction(arguments[1], 1));
  if ((name == "rgb" || name == "rgba") && (arguments.size() == 3 || arguments.size() == 4))
    return Colour{parseFraction(arguments[0], 255), parseFraction(arguments[1], 255), parseFraction(arguments[2], 255),
                  arguments.size() == 4 ? parseFraction(arguments[3], 1) : 1};
  return {};
}

}  // namespace

Colour shade(Colour colour, double amount) {
  constexpr double kLilac = 262, kGreyBelow = 0.05;
  const Hsv c = toHsv(colour);
  // A light shade is mostly a gain in colour: darkening a pastel first would make it dusty.
  const double value = c.value * (1 - amount * std::min(0.16 + 0.88 * amount, 0.42 + 0.42 * amount));
  // Pale colours gain saturation more slowly, or skin would turn orange and steel blue.
  const double gain = amount * std::min(0.9, 0.35 + 1.3 * c.saturation);
  const Hsv rich{c.hue + hueTurn(c.hue) * amount, std::lerp(c.saturation, 1., gain), value};
  const Hsv grey{kLilac, 0.4 * amount, c.value * (1 - amount * (0.3 + 0.5 * amount))};
  // Below a saturation of 0.05 the lilac shadow fades in, for there the hue says little; at 0.025
  // each has half. The alpha comes from the first argument, grey.
  return mix(toColour(grey, colour.alpha), toColour(rich, 1), std::min(1., c.saturation / kGreyBelow));
}

Colour tint(Colour colour, double amount) { return mix(colour, {1, 1, 1}, amount); }

Colour lit(Colour colour, double amount) {
  const Hsv c = toHsv(colour);
  // At amount 1 a value of 0.2 rises by 0.65 to 0.85, and loses only 4% of its saturation; a value
  // of 1 loses it all.
  const double value = c.value + amount * std::min(1 - c.value, 0.65);
  return toColour({c.hue - hueTurn(c.hue) * amount * 0.4, c.saturation * (1 - amount * std::pow(c.value, 2)), value},
                  colour.alpha);
}

Colour parseColour(std::string_view text, const Palette& palette) {
  text = trim(text);
  if (const auto named = palette.find(text); named != palette.end()) return named->second;
  // A function with an unknown name or a wrong number of arguments falls through and ends in
  // BadValue.
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    if (const auto colour = parseFunction(text.substr(0, open), text.substr(open + 1, text.size() - open - 2), palette))
      return *colour;
  }
  const auto basic = kBasicColours.find(text);
  if (const auto colour = parseHex(basic == kBasicColours.end() ? text : basic->second)) return *colour;
  throw BadValue(fmt::format("unknown colour '{}'", text));
}

std::string toSvg(Colour c) {
  const auto byte = [](double channel) { return std::lround(channel * 255); };
  if (c.alpha < 1) return fmt::format("rgba({},{},{},{:.3f})", byte(c.r), byte(c.g), byte(c.b), c.alpha);
  // A channel above 1 would spill into the bits of its neighbour.
  return fmt::format("#{:06x}", byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b));
}

}  // namespace bake::pictures

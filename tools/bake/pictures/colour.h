#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake::pictures {

/// Channels run from 0 to 1.
struct Colour {
  double r = 0, g = 0, b = 0, alpha = 1;
};

using Palette = std::map<std::string, Colour, std::less<>>;

/// Darker and richer, and turned a little in hue as a painter would: yellow to orange, white to lilac.
Colour shade(Colour colour, double amount);
/// Nearer to white.
Colour tint(Colour colour, double amount);
/// In the light. Unlike a tint, it does not turn a dark colour grey.
Colour lit(Colour colour, double amount);

/// Reads a palette name, a basic one such as white, #hex, rgb(), rgba(), shade() or tint(). Throws BadValue.
Colour parseColour(std::string_view text, const Palette& palette);
std::string toSvg(Colour colour);

}  // namespace bake::pictures

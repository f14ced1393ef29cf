/*
 * Writes the SVG markup of one shape in its finish. Painter::paint chooses between stacked strokes
 * for a tube, a single element for flat, wash and very small shapes, and a modelled body with an
 * outline on top for the rest. Each layer repeats the shape's open tag, adds its own attributes
 * and closes it; since SVG paints in document order, the order of the calls is the order of
 * stacking. Gradients and clips go to the drawing, and the layers refer to them by what url()
 * returns.
 */
#include "bake/pictures/paint.h"

#include <fmt/format.h>

namespace bake::pictures {
namespace {

constexpr double kOutlineWidth = 3;
constexpr double kOutlineShade = 0.52;
constexpr double kRimShade = 0.24;
constexpr double kTubeWidth = 8;
/// Below this size a shade and a light would only be noise.
constexpr double kSmallestShaded = 9;
constexpr Vec kAwayFromLight{0.66, 0.75};

class Painter {
 public:
  Painter(const PaintedShape& shape, Drawing& drawing, std::string& out) : shape(shape), drawing(drawing), out(out) {}

  void paint() {
    if (shape.finish == Finish::kTube) return tube();
    const Vec size = shape.bounds.size();
    const double girth = std::min(size.x, size.y);
    if (shape.finish != Finish::kPaint || girth < kSmallestShaded) return layer(R"(fill="{}" {})", fill(), outline());
    modelled(girth);
    // Comes last, to lie over the shading, which reaches right to the shape's edge.
    layer(R"(fill="none" {})", outline());
  }

 private:
  template <typename... Arguments>
  void layer(fmt::format_string<Arguments...> attributes, Arguments&&... arguments) {
    out.append(shape.outline).append(" ");
    fmt::format_to(std::back_inserter(out), attributes, std::forward<Arguments>(arguments)...);
    out += "/>";
  }

  // Turns a direction of the picture into the shape's own space, so that the light stays put when
  // the shape is turned. For a shape rotated by 90 degrees, the picture's {0, 1} becomes {1, 0}.
  Vec local(Vec direction) const { return shape.toPicture.inverse().direction(direction).unit(); }

  std::string shifted(double awayFromLight) const {
    const Vec by = local(kAwayFromLight) * awayFromLight;
    return fmt::format(R"x(transform="translate({:.2f} {:.2f})")x", by.x, by.y);
  }

  std::string gradient(Vec direction, const std::string& stops) {
    // Gradient coordinates run from 0 to 1 across the shape's box. This length makes the end lines
    // touch its corners: straight down runs from (0.5, 0) to (0.5, 1), and an even diagonal from
    // (0, 0) to (1, 1).
    const Vec along = local(direction), half = along * (0.5 * (std::abs(along.x) + std::abs(along.y)));
    return drawing.url("linearGradient",
                       fmt::format(R"( x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}">{}</linearGradient>)",
                                   0.5 - half.x, 0.5 - half.y, 0.5 + half.x, 0.5 + half.y, stops));
  }

  std::string fill() {
    const double strength = shape.finish == Finish::kPaint ? 1 : 0.7;
    return gradient({0, 1}, fmt::format(R"(<stop stop-color="{}"/><stop offset=".55" stop-color="{}"/>)"
                                        R"(<stop offset="1" stop-color="{}"/>)",
                                        toSvg(lit(shape.colour, 0.25 * strength)), toSvg(shape.colour),
                                        toSvg(shade(shape.colour, 0.11 * strength))));
  }

  std::string outlineColour() const { return shape.stroke.value_or(toSvg(shade(shape.colour, kOutlineShade))); }
  double outlineWidth() const { return shape.strokeWidth.value_or(kOutlineWidth); }

  std::string outline() const {
    if (shape.finish == Finish::kWash && !shape.stroke) return R"(stroke="none")";
    return fmt::format(R"(stroke="{}" stroke-width="{}")", outlineColour(), outlineWidth());
  }

  /// The shade is what shows of a dark copy when the fill is moved toward the light.
  /// The light is the outline, moved the other way and fading as it goes round.
  void modelled(double girth) {
    // Half of the outline's width lies inside the shape and hides what is there, so shade and
    // light are moved in by that much more.
    const double covered = shape.stroke == "none" ? 0 : outlineWidth() / 2;
    // A girth of 100 gives a rim of 8.5 and a light of 4.5; a girth of 20 gives 2 and the least
    // light, 1.2.
    const double rim = std::min(girth * 0.1, 5 + girth * 0.035), light = std::clamp(girth * 0.045, 1.2, 5.);
    const std::string clip = drawing.url(
        "clipPath", fmt::format(">{}{}/></clipPath>", shape.outline, shape.evenOdd ? R"( clip-rule="evenodd")" : ""));
    const std::string gleam = gradient(
        kAwayFromLight,
        fmt::format(
            R"(<stop offset=".12" stop-color="{0}" stop-opacity=".85"/><stop offset=".52" stop-color="{0}" stop-opacity="0"/>)",
            toSvg(lit(shape.colour, 0.7))));
    layer(R"(fill="{}" stroke="none")", toSvg(shade(shape.colour, kRimShade)));
    // The clip cuts off the parts of the moved copies that would stick out of the shape.
    out.append("<g clip-path=\"").append(clip).append("\">");
    layer(R"(fill="{}" stroke="none" {})", fill(), shifted(-rim - covered));
    layer(R"(fill="none" stroke="{}" stroke-width="{:.2f}" stroke-dasharray="none" {})", gleam, light,
          shifted(covered + light));
    out += "</g>";
  }

  /// The width is that of the tube inside its outline.
  void tube() {
    // The default width of 8 gives an edge of 2.4, hence a bottom stroke of 12.8.
    const double width = shape.strokeWidth.value_or(kTubeWidth), edge = std::clamp(width * 0.3, 1.2, kOutlineWidth);
    const auto line = [&](const std::string& colour, double thickness, double shift) {
      layer(R"(fill="none" stroke="{}" stroke-width="{:.2f}" {})", colour, thickness, shifted(shift));
    };
    line(outlineColour(), width + 2 * edge, 0);
    line(toSvg(shade(shape.colour, kRimShade * 0.8)), width, 0);
    // Half of 0.76 plus the shift of 0.12 is exactly half the width, so the body meets the tube's
    // edge on the light side and leaves the shade showing on the other.
    line(toSvg(shape.colour), width * 0.76, -width * 0.12);
    line(toSvg(lit(shape.colour, 0.5)), width * 0.22, -width * 0.2);
  }

  const PaintedShape& shape;
  Drawing& drawing;
  std::string& out;
};

}  // namespace

void paintShape(const PaintedShape& shape, Drawing& drawing, std::string& out) { Painter(shape, drawing, out).paint(); }

}  // namespace bake::pictures

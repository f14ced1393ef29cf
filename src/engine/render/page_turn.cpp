#include "engine/render/page_turn.h"

#include <numbers>

#include "engine/render/shapes.h"

namespace fw {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kStripsPerQuarterTurn = 10;
constexpr float kFar = 4000;
constexpr float kShadowWidth = 110;
constexpr Colour kPaper{255, 248, 232, 255};

/// The page is rolled over a cylinder that lies on it, and is seen from straight above.
/// A point's reach is how far it lies, on the flat page, beyond the line where the cylinder touches.
struct Curl {
  Point touches;
  Point outwards;
  float radius;

  float reachOf(Point flat) const { return dot(flat - touches, outwards); }
  float angleOf(Point flat) const { return std::clamp(reachOf(flat) / radius, 0.f, kHalfTurn); }
  Point bend(Point flat) const {
    const float reach = reachOf(flat);
    if (reach <= 0) return flat;
    const float foldedBack = std::max(reach - kHalfTurn * radius, 0.f);
    return flat + outwards * (radius * std::sin(angleOf(flat)) - foldedBack - reach);
  }
  /// The part of the flat page between two reaches.
  Polygon strip(float from, float to) const {
    return cut(cut(cornersOf(kScreen), touches + outwards * from, outwards), touches + outwards * to, -outwards);
  }
  float quarterTurn() const { return radius * kHalfTurn / 2; }
};

Curl curlAt(float turned) {
  const float eased = turned * (0.5f + turned * (1.5f - turned));
  const float radius = std::lerp(45.f, 95.f, eased);
  // The fold starts across the corner and ends along the spine, just out of sight with its shadow.
  const float x = std::lerp(kScreen.right(), -radius - kShadowWidth, eased);
  return {{x, 0}, heading(radians(-32 * (1 - eased))), radius};
}

Colour shaded(Colour colour, float light) {
  const auto lit = [light](float channel) { return static_cast<std::uint8_t>(channel * light); };
  return {lit(colour.r), lit(colour.g), lit(colour.b), colour.a};
}

template <class MakeVertex>
void fill(Renderer& renderer, const gpu::Brush& brush, const Polygon& polygon, MakeVertex makeVertex) {
  std::vector<gpu::Vertex> corners;
  for (const Point corner : polygon) corners.push_back(makeVertex(corner));
  renderer.drawPolygon(brush, corners);
}

/// The strips of a quarter turn that starts at a reach.
std::vector<Polygon> quarterFrom(const Curl& curl, float reach) {
  std::vector<Polygon> strips;
  strips.reserve(kStripsPerQuarterTurn);
  const float width = curl.quarterTurn() / kStripsPerQuarterTurn;
  for (int i = 0; i < kStripsPerQuarterTurn; ++i)
    strips.push_back(curl.strip(reach + width * i, reach + width * (i + 1)));
  return strips;
}

void drawShadowBeneath(Renderer& renderer, const Curl& curl) {
  const float end = curl.radius + kShadowWidth;
  fill(renderer, {}, curl.strip(0, end), [&](Point at) {
    const float depth = std::clamp(1 - curl.reachOf(at) / end, 0.f, 1.f);
    return gpu::Vertex{at, {}, {0, 0, 0, static_cast<std::uint8_t>(170 * depth)}};
  });
}

void drawFront(Renderer& renderer, const gpu::Surface& page, const Curl& curl) {
  std::vector<Polygon> strips = quarterFrom(curl, 0);
  strips.insert(strips.begin(), curl.strip(-kFar, 0));
  for (const Polygon& strip : strips) {
    fill(renderer, {&page, true}, strip, [&](Point at) {
      return gpu::Vertex{curl.bend(at), gpu::Surface::uvOf(at), shaded({}, 0.55f + 0.45f * std::cos(curl.angleOf(at)))};
    });
  }
}

void drawBack(Renderer& renderer, const Curl& curl) {
  std::vector<Polygon> strips = quarterFrom(curl, curl.quarterTurn());
  strips.push_back(curl.strip(2 * curl.quarterTurn(), kFar));
  // The lifted part throws a thin shadow on the page, which marks its edge against a pale picture.
  for (const Polygon& strip : strips) {
    fill(renderer, {}, strip, [&](Point at) {
      return gpu::Vertex{curl.bend(at) - curl.outwards * 10, {}, {0, 0, 0, 45}};
    });
  }
  for (const Polygon& strip : strips) {
    fill(renderer, {nullptr, true}, strip, [&](Point at) {
      return gpu::Vertex{curl.bend(at), {}, shaded(kPaper, 0.66f - 0.34f * std::cos(curl.angleOf(at)))};
    });
  }
}

}  // namespace

void drawTurningPage(Renderer& renderer, const gpu::Surface& page, float turned) {
  const Curl curl = curlAt(turned);
  drawShadowBeneath(renderer, curl);
  drawFront(renderer, page, curl);
  drawBack(renderer, curl);
}

}  // namespace fw

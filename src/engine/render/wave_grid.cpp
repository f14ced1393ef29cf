#include "engine/render/wave_grid.h"

#include "engine/render/renderer.h"

namespace fw {
namespace {

constexpr float kRadiansPerUnit = 0.01f;
/// The water is seen from this far away and a little from above, so a crest looks both nearer and higher.
constexpr float kEyeDistance = 900;
constexpr float kLift = 0.4f;
constexpr float kCalmMargin = 60;

/// 1 in the open, falling to 0 at the screen's edges and beyond.
float freedom(float position, float extent) {
  return std::clamp(std::min(position, extent - position) / kCalmMargin, 0.f, 1.f);
}

}  // namespace

Point WaveGrid::displaced(Point onScreen) const {
  const float height = wave_.amplitude * std::sin(wave_.phase + (onScreen.x + onScreen.y) * kRadiansPerUnit);
  const Point shift = (onScreen - kCentre) * (height / kEyeDistance) + Point{0, height * kLift};
  return onScreen + Point{shift.x * freedom(onScreen.x, kScreen.width), shift.y * freedom(onScreen.y, kScreen.height)};
}

void WaveGrid::draw(Renderer& renderer, const Affine& toScreen) {
  const Warp warp{{kScreen.width / static_cast<float>(wave_.columns), kScreen.height / static_cast<float>(wave_.rows)},
                  [this](Point onScreen) { return displaced(onScreen); }};
  renderer.withWarp(warp, [&] { renderer.drawChildren(*this, toScreen); });
}

Action waves3D(float seconds, int columns, int rows, int waves, float amplitude) {
  return tween(seconds, [=](Node& node, float fraction) {
    if (auto* grid = dynamic_cast<WaveGrid*>(&node)) {
      grid->setWave({columns, rows, amplitude, radians(360) * static_cast<float>(waves) * fraction});
    }
  });
}

}  // namespace fw

/*
 * Turns images and shapes into triangles and gathers them in one batch, which goes to the GPU when
 * the brush or the limits change, or at the end. Images pass from drawImage or drawQuad through
 * drawTexels, which bends them if a warp is set, and on to drawPolygon, which fills the batch.
 * Scissor, mask and threshold are read when the batch is flushed, while a warp is applied as the
 * vertices are made. The with... methods set such state around a callback and put the outer state
 * back after it.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"

namespace fw {
namespace {

// For each side of a quad, so one warped quad makes at most 64 * 64 = 4096 cells.
constexpr int kMostWarpCells = 64;

/// The point that lies a fraction across and a fraction up a quad.
Point pointIn(const Renderer::Corners& corners, Point fraction) {
  return mix(mix(corners[0], corners[1], fraction.x), mix(corners[3], corners[2], fraction.x), fraction.y);
}

// The dot product with b - a turned by a quarter is twice the triangle's signed area, so it is 0
// when the three points lie in a line.
bool hasArea(Point a, Point b, Point c) { return dot(leftOf(b - a), c - a) != 0; }

Rect boxAround(const Renderer::Corners& corners) {
  // It starts at a corner, since an empty box at the origin would stretch the result to (0, 0).
  Rect box{corners[0].x, corners[0].y, 0, 0};
  for (const Point corner : corners) box = enclosing(box, {corner.x, corner.y, 0, 0});
  return box;
}

/// A box of a picture's pixels, each corner put on screen by `place`.
template <class Place>
std::array<gpu::Vertex, 4> quadOf(const Picture& picture, const Rect& pixels, Colour tint, Place place) {
  const auto corner = [&](float x, float y) { return gpu::Vertex{place(Point{x, y}), picture.uvOf({x, y}), tint}; };
  // Pixels count down, so top(), the largest y, is the lower edge of the image. The order thus
  // matches Corners, from the bottom left, which drawWarped needs.
  return {corner(pixels.x, pixels.top()), corner(pixels.right(), pixels.top()), corner(pixels.right(), pixels.y),
          corner(pixels.x, pixels.y)};
}

/// From an image's pixels, which count down from its top, to its own space.
Affine pixelsToLocal(Size size, Flips flips) {
  // For an image 100 high, row 0 lands at y = 100 and row 100 at y = 0; flipped, y stays as it is.
  // A flip in x sends x to width - x.
  return {flips.x ? -1.f : 1.f, 0, 0, flips.y ? 1.f : -1.f, flips.x ? size.width : 0, flips.y ? 0 : size.height};
}

bool fillsScreen(const Placed& placed) {
  const auto* sprite = dynamic_cast<const Sprite*>(placed.node);
  return sprite != nullptr && sprite->fillsScreen(placed.toScreen);
}

}  // namespace

void Renderer::clear(Colour colour) {
  // What is waiting would only be painted over, so it is dropped undrawn.
  batch_.clear();
  gpu::clear(target_, colour);
}

void Renderer::drawTree(Node& root) {
  const std::vector<Placed> order = drawingOrder(root);
  // The search runs from the front of the scene backwards and ends at the first match, so sprites
  // behind the backdrop are not even tested, which could decode their images.
  const auto backdrop = std::find_if(order.rbegin(), order.rend(), fillsScreen);
  // base() points one past the match, so one step back makes the backdrop itself the first to be
  // drawn.
  const auto first = backdrop == order.rend() ? order.begin() : std::prev(backdrop.base());
  for (const Placed& placed : std::span(first, order.end())) placed.node->draw(*this, placed.toScreen);
}

void Renderer::drawChildren(Node& parent, const Affine& toScreen) {
  for (const Placed& placed : drawingOrderOfChildren(parent, toScreen)) placed.node->draw(*this, placed.toScreen);
}

void Renderer::drawImage(Image& image, const Affine& toScreen, Colour colour, Flips flips, Blend blend) {
  if (colour.a == 0 || toScreen.determinant() == 0) return;
  // This comes before picture(), so an image out of sight is not fetched.
  if (!canSee(toScreen * Rect{0, 0, image.size().width, image.size().height})) return;
  const Picture* picture = image.picture();
  if (picture == nullptr) return;

  Colour tint = premultiplied(colour);
  // Premultiplied colour with no alpha adds its light and hides nothing.
  if (blend == Blend::Additive) tint.a = 0;
  const Affine pixelsToScreen = toScreen * pixelsToLocal(image.size(), flips);
  const auto drawPatch = [&](const Rect& patch, bool solid) {
    // Blending is left out only if the tint is opaque too. An additive tint has an alpha of 0, so
    // it blends even on solid patches.
    drawTexels({&picture->texture, solid && tint.a == 255},
               quadOf(*picture, patch, tint, [&](Point pixel) { return pixelsToScreen * pixel; }));
  };

  // Patches meet without cracks only while their edges stay upright.
  if (toScreen.b != 0 || toScreen.c != 0 || warp_ != nullptr) return drawPatch(picture->area, picture->opaque);
  for (const Rect& patch : picture->solidPatches) drawPatch(patch, true);
  for (const Rect& patch : picture->blendedPatches) drawPatch(patch, false);
}

void Renderer::drawQuad(Image& image, Rect sourcePixels, const Corners& onScreen, Colour colour) {
  if (colour.a == 0 || !canSee(boxAround(onScreen))) return;
  const Picture* picture = image.picture();
  if (picture == nullptr) return;
  // The texture lacks the image's transparent margins, so only the part that it holds is drawn. It
  // is still placed by its share of the whole source: with a source from 0 to 100 and an area from
  // 20, the left edge lands 0.2 of the way across.
  const std::optional<Rect> kept = intersection(sourcePixels, picture->area);
  if (!kept) return;
  const auto place = [&](Point pixel) {
    return pointIn(onScreen, {(pixel.x - sourcePixels.x) / sourcePixels.width,
                              (sourcePixels.top() - pixel.y) / sourcePixels.height});
  };
  drawTexels({&picture->texture}, quadOf(*picture, *kept, premultiplied(colour), place));
}

void Renderer::drawTexels(const gpu::Brush& brush, const Quad& quad) {
  warp_ != nullptr ? drawWarped(brush, quad) : drawPolygon(brush, quad);
}

void Renderer::drawWarped(const gpu::Brush& brush, const Quad& quad) {
  const Corners places{quad[0].onScreen, quad[1].onScreen, quad[2].onScreen, quad[3].onScreen};
  const Corners uvs{quad[0].uv, quad[1].uv, quad[2].uv, quad[3].uv};
  const auto cellsIn = [](float length, float cell) {
    return std::clamp(static_cast<int>(std::ceil(length / cell)), 1, kMostWarpCells);
  };
  // Cells are counted along the bottom and left edges: 250 pixels with cells of 100 make 3
  // columns. The lower bound of 1 keeps the divisions below from dividing by zero.
  const int columns = cellsIn(distance(places[0], places[1]), warp_->cell.width);
  const int rows = cellsIn(distance(places[0], places[3]), warp_->cell.height);
  const auto corner = [&](int column, int row) {
    const Point fraction{static_cast<double>(column) / columns, static_cast<double>(row) / rows};
    // Only the place on screen is moved; the uv stays that of the unmoved point, which is what
    // bends the image. Neighbouring cells work out shared corners from the same fractions, so they
    // meet.
    return gpu::Vertex{warp_->move(pointIn(places, fraction)), pointIn(uvs, fraction), quad[0].colour};
  };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      drawPolygon(brush, Quad{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
    }
  }
}

void Renderer::drawPolygon(const gpu::Brush& brush, std::span<const gpu::Vertex> corners) {
  // A batch has a single brush, so what was gathered under the old one must go out before brush_
  // changes.
  if (brush != brush_) flush();
  brush_ = brush;
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3. It holds only for convex
  // shapes, and fewer than three corners draw nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // Mesa's software renderer can lose a whole batch that holds triangles with no area.
    if (!hasArea(corners[0].onScreen, corners[i - 1].onScreen, corners[i].onScreen)) continue;
    batch_.insert(batch_.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

void Renderer::withScissor(Rect onScreen, const std::function<void()>& draw) {
  gpu::Limits limits = limits_;
  // An inner box can only narrow an outer one. If nothing is left, `draw` is not called at all.
  limits.scissor = intersection(onScreen, limits_.scissor.value_or(kScreen));
  if (limits.scissor) withLimits(limits, draw);
}

void Renderer::withMask(const gpu::Surface& mask, const std::function<void()>& draw) {
  withLimits({limits_.scissor, &mask, limits_.alphaThreshold}, draw);
}

void Renderer::withAlphaThreshold(float threshold, const std::function<void()>& draw) {
  withLimits({limits_.scissor, limits_.mask, threshold}, draw);
}

void Renderer::withWarp(const Warp& warp, const std::function<void()>& draw) {
  // No flush is needed, since vertices are already bent when they enter the batch.
  const Warp* outer = std::exchange(warp_, &warp);
  draw();
  warp_ = outer;
}

void Renderer::withLimits(const gpu::Limits& limits, const std::function<void()>& draw) {
  // Earlier triangles must go out under the old limits, and those of `draw` under the new ones,
  // hence a flush on either side.
  flush();
  const gpu::Limits outer = std::exchange(limits_, limits);
  draw();
  flush();
  limits_ = outer;
}

bool Renderer::canSee(const Rect& onScreen) const {
  return intersection(onScreen, limits_.scissor.value_or(kScreen)).has_value();
}

void Renderer::flush() {
  if (!batch_.empty()) gpu::draw(target_, brush_, limits_, batch_);
  batch_.clear();
}

}  // namespace fw

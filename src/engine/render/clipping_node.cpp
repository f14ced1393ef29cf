/*
 * Paints the stencil's shape into an off-screen mask, then draws the children through it and
 * inside the shape's box. The mask lasts between frames: a drawn stencil adds its new marks to it,
 * while a sprite window is painted afresh at each draw. `painted_` tells what the mask holds of
 * the stencil and has to change along with it.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace fw {
namespace {

bool isSame(const Affine& one, const Affine& other) {
  return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.tx == other.tx &&
         one.ty == other.ty;
}

}  // namespace

ClippingNode::ClippingNode() = default;

ClippingNode::ClippingNode(const Sprite* window, float alphaThreshold)
    : window_(window), alphaThreshold_(alphaThreshold) {}

ClippingNode::~ClippingNode() = default;

void ClippingNode::draw(Renderer& renderer, const Affine& toScreen) {
  const Node& shape = window_ != nullptr ? static_cast<const Node&>(*window_) : stencil_;
  // The window stands elsewhere in the scene, so this node's `toScreen` does not apply to it.
  const Affine shapeToScreen = window_ != nullptr ? window_->toScreen() : toScreen * stencil_.toParent();
  const Rect box = shapeToScreen * shape.bounds();
  if (!shape.isVisible() || !renderer.canSee(box)) {
    mask_.reset();
    return;
  }
  if (!mask_ || mask_->isLost()) {
    mask_ = std::make_unique<gpu::Surface>(kScreenSize);
    // A new mask holds undefined pixels; the -1 in a fresh `Painted` matches no count of
    // clearings, so `paintStencil` clears it first.
    painted_ = {};
  }
  window_ != nullptr ? paintWindow(shapeToScreen) : paintStencil(shapeToScreen);
  renderer.withScissor(box, [&] { renderer.withMask(*mask_, [&] { renderer.drawChildren(*this, toScreen); }); });
}

void ClippingNode::paintStencil(const Affine& stencilToScreen) {
  Renderer ontoMask(*mask_);
  if (painted_.timesCleared != stencil_.timesCleared_ || !isSame(painted_.toScreen, stencilToScreen)) {
    ontoMask.clear(kClear);
    painted_ = {stencilToScreen, stencil_.timesCleared_, 0};
  }
  // With 1000 marks painted and one added, this starts at index 1000 and draws a single mark.
  stencil_.drawStencil(ontoMask, stencilToScreen, painted_.marks);
  painted_.marks = stencil_.marks_.size();
}

void ClippingNode::paintWindow(const Affine& windowToScreen) {
  Renderer ontoMask(*mask_);
  ontoMask.clear(kClear);
  ontoMask.withAlphaThreshold(alphaThreshold_, [&] {
    ontoMask.drawImage(*window_->image(), windowToScreen, window_->colour(),
                       {window_->isFlippedX(), window_->isFlippedY()});
  });
}

}  // namespace fw

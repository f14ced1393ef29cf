#pragma once

#include <memory>

#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"

namespace fw {

namespace gpu {
class Surface;
}

/// Shows its children only through a stencil. An empty or hidden stencil shows nothing. Clipping nodes do not nest.
class ClippingNode : public Node {
 public:
  /// Shows them wherever `stencil()` has been drawn on, in whatever colour. Thousands of dots cost no more than one.
  ClippingNode();
  /// Shows them where a sprite's alpha is above the threshold (0..1).
  /// The sprite stands elsewhere in the scene, is drawn there as usual, and must stay while this node does.
  ClippingNode(const Sprite* window, float alphaThreshold);
  ~ClippingNode() override;

  /// It lies in this node's space, and is never seen itself.
  DrawNode* stencil() { return &stencil_; }

  void draw(Renderer& renderer, const Affine& toScreen) override;
  bool drawsOwnChildren() const override { return true; }

 private:
  /// What the mask holds of the stencil.
  struct Painted {
    Affine toScreen;
    int timesCleared = -1;
    std::size_t marks = 0;
  };

  void paintStencil(const Affine& stencilToScreen);
  void paintWindow(const Affine& windowToScreen);

  DrawNode stencil_;
  const Sprite* window_ = nullptr;
  float alphaThreshold_ = 0;
  std::unique_ptr<gpu::Surface> mask_;
  Painted painted_;
};

}  // namespace fw

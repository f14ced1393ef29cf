#pragma once

#include <memory>
#include <string>

#include "engine/math/geometry.h"

namespace fw {

struct Picture;

/// A PNG or JPEG among the assets. Loading reads its size only: it is decoded when it is first seen on screen.
class Image {
 public:
  /// Never null, and shared among those who ask for the same name.
  /// A missing or damaged file is reported and draws nothing.
  static std::shared_ptr<Image> load(const std::string& name);

  Image(std::string name, Size size);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  const std::string& name() const { return name_; }
  /// In pixels, which are design units at scale 1.
  Size size() const { return size_; }

  // For the renderer.

  /// Decodes the file if need be. Null when there is nothing to see. It stays good until the frame is over.
  const Picture* picture();
  /// Call once a drawn frame. Large images that have long gone unseen give up their textures until next needed.
  static void releaseIdle();
  /// Forgets the images that nobody holds. Until then they are kept, so that an animation decodes each frame once.
  static void releaseUnused();
  static void releaseAllTextures();

 private:
  std::string name_;
  Size size_;
  std::unique_ptr<Picture> picture_;
  int idleFrames_ = 0;
  bool blank_;  ///< there is nothing to see, and no use in decoding it again
};

}  // namespace fw

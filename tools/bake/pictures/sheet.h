#pragma once

#include "bake/pictures/bitmap.h"
#include "bake/pictures/library.h"

namespace bake::pictures {

/// One `<svg file="...">` of a sheet.
struct Image {
  Element element;
  std::string file;
  int width = 0, height = 0;
  Matrix toPixels;
  bool blank = false;
};

std::vector<Image> imagesOf(const Library& library, const Source& sheet);
Bitmap render(const Library& library, const Image& image);

}  // namespace bake::pictures

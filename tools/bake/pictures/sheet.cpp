/*
 * Finds the images that a sheet declares and renders them to bitmaps. Each image's element is
 * reduced to a pixel size and a matrix from its view to those pixels, and rendering composes the
 * element's drawing through that matrix.
 */
#include "bake/pictures/sheet.h"

#include "bake/pictures/composer.h"

namespace bake::pictures {
namespace {

constexpr int kLargestSide = 8192;

// A viewBox overrides the other attributes; next comes 'at' with 'size', a box about a centre;
// last the width and height, with the screen's as defaults.
Box viewOf(Element element) {
  const auto at = element.attribute("at"), size = element.attribute("size");
  if (const auto viewBox = element.attribute("viewBox")) return parseViewBox(viewBox.value());
  if (at && size) return Box::about(flipScreen(parseVec(at.value())), parseVec(size.value()));
  if (at || size) throw BadValue("'at' and 'size' go together");
  return {{}, {element.attribute("width").as_double(kScreen.x), element.attribute("height").as_double(kScreen.y)}};
}

Image readImage(Element element) {
  const Box view = viewOf(element);
  const auto width = element.attribute("width"), height = element.attribute("height");
  Vec size = view.size();
  // One given side keeps the proportions: a 200 by 100 view with width 50 becomes 50 by 25. Given
  // both, each is taken as it is.
  if (width) size = size * (parseNumber(width.value()) / size.x);
  if (height) size = width ? Vec{size.x, parseNumber(height.value())} : size * (parseNumber(height.value()) / size.y);
  // Written as a negation so that NaN, as from a view of zero width, is refused too.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestSide && size.y <= kLargestSide))
    throw BadValue("the image has an impossible size");
  size = {std::round(size.x), std::round(size.y)};

  const bool stretched = std::string_view(element.attribute("preserveAspectRatio").value()) == "none";
  const Matrix toPixels =
      stretched ? Matrix::scaling({size.x / view.size().x, size.y / view.size().y}) * Matrix::translation(view.min * -1)
                : fit(view, {{}, size});
  return {element,  element.attribute("file").value(),   int(size.x), int(size.y),
          toPixels, element.attribute("blank").as_bool()};
}

void collectImages(const Library& library, Element parent, std::vector<Image>& images) {
  for (const Element child : parent.children()) {
    // An image is not searched for further images inside it.
    if (is(child, "svg") && child.attribute("file"))
      images.push_back(library.reading(child, [&] { return readImage(child); }));
    else
      collectImages(library, child, images);
  }
}

}  // namespace

std::vector<Image> imagesOf(const Library& library, const Source& sheet) {
  std::vector<Image> images;
  // Starting at the parent lets the top element itself count as an image.
  collectImages(library, sheet.top().parent(), images);
  return images;
}

Bitmap render(const Library& library, const Image& image) {
  return Bitmap::render(compose(library, image.element), image.width, image.height, image.toPixels);
}

}  // namespace bake::pictures

/*
 * Renders drawings to pixels, through SVG text, librsvg and a cairo surface, and trims, combines
 * and saves the result. Pixels stay premultiplied in memory and are converted only on saving. A
 * cutout is made by rendering the whole visible area, finding the box that holds ink and cropping
 * to it, while keeping the matrix that leads back to the drawing.
 */
#include "bake/pictures/bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <vector>

namespace bake::pictures {
namespace {

template <typename Object>
std::shared_ptr<Object> owned(Object* object) {
  // g_clear_object ignores null, so the result of a failed call can be wrapped before its error is
  // checked.
  return {object, [](Object* held) { g_clear_object(&held); }};
}

void throwIfSet(GError* error) {
  if (!error) return;
  // The message is copied first, because freeing the error frees its text too.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// Cairo's pixels are premultiplied. PNG's are not, and JPEG's lie over white.
void appendPixel(std::vector<guchar>& bytes, uint32_t pixel, bool opaque) {
  const uint32_t alpha = pixel >> 24;
  for (const int shift : {16, 8, 0}) {
    const uint32_t channel = pixel >> shift & 255;
    // With alpha 128 and a stored channel of 64, JPEG gets 64 + 127 = 191, the colour over white,
    // and PNG gets (16320 + 64) / 128 = 128, the colour undone from its alpha. A fully clear pixel
    // becomes 0 without a division.
    bytes.push_back(opaque || alpha == 255 ? channel + 255 - alpha : alpha ? (channel * 255 + alpha / 2) / alpha : 0);
  }
  if (!opaque) bytes.push_back(alpha);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Bitmap Bitmap::render(const Drawing& drawing, int width, int height, const Matrix& toPixels) {
  const std::string text = drawing.document(width, height, toPixels);
  GError* error = nullptr;
  // The stream reads straight from `text` without copying, so the string must stay alive and
  // unchanged until the SVG is loaded.
  const auto stream = owned(g_memory_input_stream_new_from_data(text.data(), text.size(), nullptr));
  const auto svg =
      owned(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  throwIfSet(error);
  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  rsvg_handle_render_document(svg.get(), bitmap.pen().get(), &viewport, &error);
  throwIfSet(error);
  return bitmap;
}

std::shared_ptr<cairo_t> Bitmap::pen() { return {cairo_create(surface.get()), cairo_destroy}; }

const uint32_t* Bitmap::row(int y) const {
  // Cairo may hold drawing back, so it is flushed before the memory is read. Rows are a stride
  // apart, which need not equal the width times four.
  cairo_surface_flush(surface.get());
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                           ptrdiff_t(y) * cairo_image_surface_get_stride(surface.get()));
}

Box Bitmap::ink() const {
  Box box;
  for (int y = 0; y < height(); ++y) {
    const uint32_t* pixels = row(y);
    // Trims clear pixels from both ends of the row. If pixels 3 to 5 of row 2 show, the box runs
    // from (3, 2) to (6, 3): its far edges lie past the last pixel.
    int left = 0, right = width();
    while (left < right && pixels[left] == 0) ++left;
    while (left < right && pixels[right - 1] == 0) --right;
    if (left < right) box.add(Box{{double(left), double(y)}, {double(right), y + 1.}});
  }
  return box;
}

Bitmap Bitmap::cropped(const Box& box) const {
  Bitmap part(int(box.size().x), int(box.size().y));
  // Parts of the box outside this bitmap come out clear, which is how the rim added for a cutout
  // gets its pixels.
  part.draw(*this, Matrix::translation(box.min * -1));
  return part;
}

void Bitmap::draw(const Bitmap& other, const Matrix& m, double alpha) {
  const auto cairo = pen();
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_set_matrix(cairo.get(), &matrix);
  cairo_set_source_surface(cairo.get(), other.surface.get(), 0, 0);
  // A picture shrunk further than this keeps cairo's default filter.
  if (m.magnification() > 0.6) cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo.get(), alpha);
}

void Bitmap::save(const std::filesystem::path& path) const {
  const bool jpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
  const int columns = width(), rowBytes = columns * (jpeg ? 3 : 4);
  std::vector<guchar> bytes;
  bytes.reserve(size_t(rowBytes) * height());
  for (int y = 0; y < height(); ++y)
    for (const uint32_t *pixel = row(y), *end = pixel + columns; pixel != end; ++pixel)
      appendPixel(bytes, *pixel, jpeg);
  // The pixbuf borrows `bytes` instead of copying them, so the vector has to live until the image
  // is saved.
  const auto image = owned(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, !jpeg, 8, columns, height(),
                                                    rowBytes, nullptr, nullptr));
  GError* error = nullptr;
  gdk_pixbuf_save(image.get(), path.c_str(), jpeg ? "jpeg" : "png", &error, jpeg ? "quality" : "compression",
                  jpeg ? "93" : "3", nullptr);
  throwIfSet(error);
}

Cutout Cutout::of(const Drawing& drawing, double density, const Box& limit) {
  const Box area = drawing.bounds.within(limit);
  if (area.empty()) return {};
  // On whole pixels, so that a drawing shown at its own size stays crisp.
  const Vec corner{std::floor(area.min.x * density), std::floor(area.min.y * density)};
  // With density 2, a side from 1.3 to 4.6 starts at pixel 2 and measures 7.2; cutting that to 7
  // and adding 1 below gives 8 pixels, enough to hold the fraction.
  const Vec size = area.max * density - corner;
  const Matrix toPixels = Matrix::translation(corner * -1) * Matrix::scaling(density);
  const Bitmap whole = Bitmap::render(drawing, int(size.x) + 1, int(size.y) + 1, toPixels);
  const Box ink = whole.ink().grown(1);  // a clear rim keeps the edge smooth when the cutout is turned
  if (ink.empty()) return {};
  // Read from right to left: a pixel of the cutout is moved to its place in the whole rendering,
  // then taken back to the drawing's units.
  return {whole.cropped(ink), toPixels.inverse() * Matrix::translation(ink.min)};
}

}  // namespace bake::pictures

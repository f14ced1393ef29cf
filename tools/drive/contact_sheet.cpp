/*
 * Shrinks frames to a third of their size and lays them out in a grid, each below its caption, on
 * cairo pages saved as numbered PNG files. `add` opens a page when there is none, fills the next
 * free cell and calls `finish` once the grid is full. After the last frame `finish` has to be
 * called once more, or a partly filled page is lost.
 */
#include "drive/contact_sheet.h"

#include <fmt/core.h>

#include <filesystem>

namespace fw::drive {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kShrink = 3;
constexpr int kThumbWidth = kFrameWidth / kShrink;
constexpr int kThumbHeight = kFrameHeight / kShrink;
constexpr int kCaptionHeight = 20;
constexpr int kCellWidth = kThumbWidth + 4;
constexpr int kCellHeight = kThumbHeight + kCaptionHeight;

/// The mean of the frame's pixels under one of the thumbnail's, as 0xRRGGBB.
std::uint32_t shrunkPixel(const Pixels& frame, int x, int y) {
  std::uint32_t packed = 0;
  for (int channel = 0; channel < 3; ++channel) {
    std::uint32_t sum = 0;
    // `i` walks a 3 by 3 block: 5 is its row 1, column 2, counted from 0.
    for (int i = 0; i < kShrink * kShrink; ++i) {
      sum += frame[((y * kShrink + i / kShrink) * kFrameWidth + x * kShrink + i % kShrink) * 4 + channel];
    }
    packed = packed << 8 | sum / (kShrink * kShrink);
  }
  return packed;
}

void pasteThumbnail(cairo_surface_t* page, const Pixels& frame, int left, int top) {
  // Cairo has to end its own drawing before the pixels are written directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(page);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(page));
  const int stride = cairo_image_surface_get_stride(page) / 4;
  for (int y = 0; y < kThumbHeight; ++y) {
    for (int x = 0; x < kThumbWidth; ++x) pixels[(top + y) * stride + left + x] = shrunkPixel(frame, x, y);
  }
  cairo_surface_mark_dirty(page);
}

void writeCaption(cairo_surface_t* page, const std::string& caption, int left, int top) {
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(page), cairo_destroy);
  cairo_rectangle(pen.get(), left, top, kThumbWidth, kCaptionHeight);
  // A long caption is cut off at its thumbnail's width instead of running into the next cell.
  cairo_clip(pen.get());
  cairo_select_font_face(pen.get(), "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen.get(), 14);
  cairo_set_source_rgb(pen.get(), 1, 1, 1);
  cairo_move_to(pen.get(), left + 2, top + kCaptionHeight - 4);
  cairo_show_text(pen.get(), caption.c_str());
}

}  // namespace

ContactSheet::ContactSheet(std::string stem) : stem_(std::move(stem)) {
  const std::filesystem::path folder = std::filesystem::path(stem_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  // Counts up from 1 and stops at the first number that has no file.
  for (int number = 1; std::filesystem::remove(pathOfPage(number));) ++number;
}

void ContactSheet::add(const Pixels& frame, const std::string& caption) {
  if (!page_) page_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellWidth, kRows * kCellHeight));
  // Cells fill row by row: with 8 frames on the page, the next goes to column 2, row 1, counted
  // from 0.
  const int left = framesOnPage_ % kColumns * kCellWidth;
  const int top = framesOnPage_ / kColumns * kCellHeight;
  writeCaption(page_.get(), caption, left, top);
  pasteThumbnail(page_.get(), frame, left, top + kCaptionHeight);
  if (++framesOnPage_ == kColumns * kRows) finish();
}

void ContactSheet::finish() {
  if (!page_) return;
  const std::string path = pathOfPage(++pagesWritten_);
  const cairo_status_t status = cairo_surface_write_to_png(page_.get(), path.c_str());
  // Reset before a failure is thrown, so the next `add` starts a fresh page either way.
  page_.reset();
  framesOnPage_ = 0;
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
  fmt::print(stderr, "wrote {}\n", path);
}

std::string ContactSheet::pathOfPage(int number) const { return fmt::format("{}-{}.png", stem_, number); }

}  // namespace fw::drive

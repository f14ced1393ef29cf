/*
 * Packs panels into rows on pages and saves each page as a picture, with cairo doing the drawing.
 * writePages measures a panel with roomFor, finds it a place, and saves only once all are placed.
 * Measuring and labelling both take their font from penFor, so the room reserved matches the text
 * drawn.
 */
#include "bake/pictures/pages.h"

#include <fmt/format.h>

namespace bake::pictures {
namespace {

constexpr int kLineHeight = 17;
constexpr Colour kGround{0.62, 0.66, 0.7}, kPaper{0.25, 0.27, 0.31}, kWhite{1, 1, 1};

std::shared_ptr<cairo_t> penFor(Bitmap& bitmap, Colour colour) {
  auto pen = bitmap.pen();
  cairo_set_source_rgba(pen.get(), colour.r, colour.g, colour.b, colour.alpha);
  cairo_select_font_face(pen.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen.get(), 14);
  return pen;
}

Bitmap filled(Vec size, Colour colour) {
  Bitmap bitmap(int(std::ceil(size.x)), int(std::ceil(size.y)));
  cairo_paint(penFor(bitmap, colour).get());
  return bitmap;
}

// A caption wider than the picture widens the room. A picture of 300 x 200 with one short line
// takes 312 x 229, the gaps at the right and below included.
Vec roomFor(const Panel& panel) {
  Bitmap scratch(1, 1);
  Vec size = panel.picture.size();
  for (const auto& line : panel.caption) {
    cairo_text_extents_t extents;
    cairo_text_extents(penFor(scratch, kWhite).get(), line.c_str(), &extents);
    size = {std::max(size.x, std::ceil(extents.x_advance)), size.y + kLineHeight};
  }
  return size + Vec{kPanelGap, kPanelGap};
}

// Points to the caller's panels, which must live until save(). `used` grows with the content, so a
// page is saved no larger than it needs to be.
struct Page {
  std::vector<std::pair<const Panel*, Vec>> panels;
  Vec used{kPanelGap, kPanelGap};

  void save(const std::filesystem::path& path) const {
    Bitmap bitmap = filled(used, kPaper);
    // `at` is a copy, because it moves down the caption line by line.
    for (auto [panel, at] : panels) {
      bitmap.draw(panel->picture, Matrix::translation(at));
      at.y += panel->picture.height();
      for (const auto& line : panel->caption) drawLabel(bitmap, {at.x, at.y += kLineHeight}, line, kWhite);
    }
    bitmap.save(path);
    fmt::print("wrote {}\n", path.string());
  }
};

}  // namespace

Bitmap ground(Vec size) { return filled(size, kGround); }

void drawLabel(Bitmap& bitmap, Vec baseline, const std::string& text, Colour colour) {
  const auto pen = penFor(bitmap, colour);
  cairo_move_to(pen.get(), baseline.x, baseline.y);
  cairo_show_text(pen.get(), text.c_str());
}

void drawLine(Bitmap& bitmap, Vec from, Vec to, Colour colour, double width) {
  const auto pen = penFor(bitmap, colour);
  cairo_set_line_width(pen.get(), width);
  cairo_move_to(pen.get(), from.x, from.y);
  cairo_line_to(pen.get(), to.x, to.y);
  cairo_stroke(pen.get());
}

void writePages(const std::vector<Panel>& panels, const std::filesystem::path& out) {
  std::vector<Page> pages(1);
  Vec pen = pages.back().used;
  for (const Panel& panel : panels) {
    const Vec room = roomFor(panel);
    // A new row starts below the tallest panel so far. With rooms 700 wide, the third would end at
    // 2112, past 2000, and so wraps.
    if (pen.x + room.x > kPageSide) pen = {kPanelGap, pages.back().used.y};
    // Tested after the wrap, which may have moved the pen down. An empty page accepts a panel of
    // any height; a fresh one would have no more room.
    if (pen.y + room.y > kPageSide && !pages.back().panels.empty()) pen = pages.emplace_back().used;
    // Taken after emplace_back, which may move the pages in memory.
    Page& page = pages.back();
    page.panels.emplace_back(&panel, pen);
    page.used = {std::max(page.used.x, pen.x + room.x), std::max(page.used.y, pen.y + room.y)};
    pen.x += room.x;
  }
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  for (size_t i = 0; i < pages.size(); ++i)
    pages[i].save(i == 0 ? out
                         : out.parent_path() /
                               fmt::format("{}-{}{}", out.stem().string(), i + 1, out.extension().string()));
}

}  // namespace bake::pictures

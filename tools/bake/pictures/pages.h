#pragma once

#include <string>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/pictures/colour.h"

// Contact sheets, for people to look at.
namespace bake::pictures {

constexpr int kPageSide = 2000;
constexpr int kPanelGap = 12;

struct Panel {
  Bitmap picture;
  std::vector<std::string> caption;
};

/// A bitmap of a neutral mid-tone, on which both white and dark drawings show.
Bitmap ground(Vec size);
void drawLabel(Bitmap& bitmap, Vec baseline, const std::string& text, Colour colour);
void drawLine(Bitmap& bitmap, Vec from, Vec to, Colour colour, double width = 1);
/// Lays the panels out in rows, on out.png, out-2.png and so on, and prints each page's name.
void writePages(const std::vector<Panel>& panels, const std::filesystem::path& out);

}  // namespace bake::pictures

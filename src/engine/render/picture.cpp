#include "engine/render/picture.h"

namespace fw {
namespace {

constexpr int kTile = 32;
/// Below this many pixels, a second batch costs more than the fill that it saves.
constexpr int kWorthDividing = 160 * 160;

enum class Cover { Empty, Partial, Solid };

Cover coverOf(const Bitmap& bitmap, const PixelBox& tile) {
  // Filtering reads one pixel beyond the tile.
  const PixelBox read = tile.grown(1).within(bitmap.box());
  int any = 0;
  int all = 255;
  for (int y = read.top; y < read.bottom; ++y) {
    const Colour* row = bitmap.row(y);
    for (int x = read.left; x < read.right; ++x) {
      any |= row[x].a;
      all &= row[x].a;
    }
    if (any != 0 && all != 255) return Cover::Partial;
  }
  return any == 0 ? Cover::Empty : Cover::Solid;
}

/// Lengthens the patch right above `run` if it is as wide, so that plain areas end up as a few large boxes.
void addRun(std::vector<Rect>& patches, const Rect& run) {
  const auto above = std::ranges::find_if(
      patches, [&](const Rect& patch) { return patch.x == run.x && patch.width == run.width && patch.top() == run.y; });
  if (above == patches.end()) {
    patches.push_back(run);
  } else {
    above->height += run.height;
  }
}

void divideRow(Picture& picture, const Bitmap& bitmap, const PixelBox& row) {
  const auto coverAt = [&](int x) { return coverOf(bitmap, PixelBox{x, row.top, x + kTile, row.bottom}.within(row)); };
  for (int left = row.left, right = 0; left < row.right; left = right) {
    const Cover cover = coverAt(left);
    right = left + kTile;
    while (right < row.right && coverAt(right) == cover) right += kTile;
    if (cover == Cover::Empty) continue;
    addRun(cover == Cover::Solid ? picture.solidPatches : picture.blendedPatches,
           PixelBox{left, row.top, right, row.bottom}.within(row).rect());
  }
}

}  // namespace

Picture::Picture(const Bitmap& bitmap, const PixelBox& kept)
    : area(kept.rect()),
      texture(kept.width(), kept.height(), bitmap.crop(kept).data()),
      opaque(coverOf(bitmap, bitmap.box()) == Cover::Solid) {
  if (opaque) {
    solidPatches = {area};
  } else if (kept.width() * kept.height() < kWorthDividing) {
    blendedPatches = {area};
  } else {
    for (int y = kept.top; y < kept.bottom; y += kTile) {
      divideRow(*this, bitmap, PixelBox{kept.left, y, kept.right, y + kTile}.within(kept));
    }
  }
}

}  // namespace fw

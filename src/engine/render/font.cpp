/*
 * Measures and draws letters of a font held in memory. On its first drawing a letter is
 * rasterised, trimmed to its ink and packed into a sheet, and later drawings reuse that place.
 * SDL_ttf works at the enlarged size, so distances are divided by `kOversampling` on their way
 * out. Fonts are shared through a cache, and one that failed to open has a null face, which
 * `advance` and `draw` test for.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/render/bitmap.h"

namespace fw {
namespace {

/// Glyphs are made larger than they are drawn, so that they stay crisp between pixels and in a large window.
constexpr float kOversampling = 2;
constexpr int kSheetSide = 512;

}  // namespace

// The order matters: members are destroyed from the last up, so the font closes before its bytes
// go.
struct Font::Face {
  std::string bytes;  ///< the font reads from them for as long as it is open
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
};

std::shared_ptr<Font> Font::load(const std::string& file, float size, bool bold) {
  // Weak pointers let a font go with its last user; the next `load` then fills the same entry
  // again.
  static std::map<std::tuple<std::string, float, bool>, std::weak_ptr<Font>> cache;
  std::weak_ptr<Font>& known = cache[{assets::pathOf(file), size, bold}];
  std::shared_ptr<Font> font = known.lock();
  if (!font) known = font = std::make_shared<Font>(file, size, bold);
  return font;
}

Font::Font(const std::string& file, float size, bool bold) : face_(std::make_unique<Face>()) {
  std::optional<std::string> bytes = assets::read(file);
  if (!bytes) return;
  face_->bytes = std::move(*bytes);
  if (TTF_WasInit() == 0) TTF_Init();
  SDL_RWops* source = SDL_RWFromConstMem(face_->bytes.data(), static_cast<int>(face_->bytes.size()));
  // `SDL_TRUE` leaves it to SDL_ttf to close `source`. A size of 24 opens at 48.
  face_->font.reset(TTF_OpenFontRW(source, SDL_TRUE, static_cast<int>(std::lround(size * kOversampling))));
  if (!face_->font) {
    reportMissing(file, "the font is damaged");
    return;
  }
  TTF_SetFontHinting(face_->font.get(), TTF_HINTING_NONE);
  if (bold) TTF_SetFontStyle(face_->font.get(), TTF_STYLE_BOLD);
}

Font::~Font() = default;

float Font::advance(char32_t letter, char32_t next) const {
  TTF_Font* font = face_->font.get();
  int advance = 0;
  if (font == nullptr || TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  // Kerning is in the enlarged size as well, so it is added before the division.
  if (next != 0) advance += TTF_GetFontKerningSizeGlyphs32(font, letter, next);
  return static_cast<float>(advance) / kOversampling;
}

void Font::draw(Renderer& renderer, char32_t letter, const Affine& toScreen, Colour colour) {
  if (!face_->font) return;
  // Glyphs point into the sheets, so both go together. Looking at the first sheet is enough, since
  // later ones were added under the same context. `reserve` starts its shelves anew when there is
  // no sheet.
  if (!sheets_.empty() && sheets_.front().isLost()) {
    glyphs_.clear();
    sheets_.clear();
  }
  // A letter without ink is stored too, so it is not rasterised again.
  if (!glyphs_.contains(letter)) glyphs_[letter] = rasterise(letter);
  const Glyph& glyph = glyphs_[letter];
  if (glyph.sheet == nullptr) return;

  const auto corner = [&](float across, float down) {
    const Point fromPen = (glyph.topLeft + Point{across, -down}) / kOversampling;
    const Point onSheet{glyph.onSheet.x + across, glyph.onSheet.y + down};
    return gpu::Vertex{toScreen * fromPen, onSheet / kSheetSide, premultiplied(colour)};
  };
  const float width = glyph.onSheet.width;
  const float height = glyph.onSheet.height;
  renderer.drawPolygon({glyph.sheet},
                       std::array{corner(0, 0), corner(width, 0), corner(width, height), corner(0, height)});
}

Font::Glyph Font::rasterise(char32_t letter) {
  TTF_Font* font = face_->font.get();
  const std::optional<Bitmap> bitmap = Bitmap::from(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
  const std::optional<PixelBox> ink = bitmap ? bitmap->ink() : std::nullopt;
  if (!ink) return {};
  // The clear border keeps linear filtering from picking up a neighbouring glyph at the edges.
  const PixelBox box = ink->grown(1);
  if (std::max(box.width(), box.height()) > kSheetSide) return {};

  const Point corner = reserve(box.width(), box.height());
  sheets_.back().write(static_cast<int>(corner.x), static_cast<int>(corner.y), box.width(), box.height(),
                       bitmap->crop(box).data());
  // The bitmap starts at the pen and at the font's ascent, unless the glyph reaches beyond them.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  // With an ascent of 60 and a box top of 14, the quad starts 46 sheet pixels above the baseline,
  // 23 once drawn. The pointer stays valid because a deque does not move its elements when it
  // grows at the end.
  return {&sheets_.back(),
          {corner.x, corner.y, box.rect().width, box.rect().height},
          {std::min(left, 0) + box.left, std::max(top, TTF_FontAscent(font)) - box.top}};
}

Point Font::reserve(int width, int height) {
  // With 490 used, a glyph 30 wide would end at 520, past 512, so it opens a shelf below the
  // tallest glyph of this one.
  if (shelfUsed_ + width > kSheetSide) {
    shelfUsed_ = 0;
    shelfTop_ = shelfBottom_;
  }
  // Earlier sheets are kept, as their glyphs are still drawn from them.
  if (sheets_.empty() || shelfTop_ + height > kSheetSide) {
    const std::vector<Colour> blank(std::size_t{kSheetSide} * kSheetSide, kClear);
    sheets_.emplace_back(kSheetSide, kSheetSide, blank.data());
    shelfUsed_ = shelfTop_ = shelfBottom_ = 0;
  }
  const Point corner{shelfUsed_, shelfTop_};
  shelfUsed_ += width;
  shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
  return corner;
}

}  // namespace fw

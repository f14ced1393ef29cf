/*
 * Turns UTF-8 text into letters, breaks them into lines, and gives each letter a pen position in
 * the label's own space. Setters that change the text, font, box or alignment end in layOut(),
 * which wraps, shrinks, sets the node's size and then places the letters. Colour and opacity are
 * kept per letter and need no new layout. draw() only reads the result, so a new setter that
 * affects measurements must call layOut() as well.
 */
#include "engine/render/label.h"

#include <bit>
#include <limits>

#include "engine/render/font.h"

namespace fw {
namespace {

// In font sizes. Faces differ widely in the room that they ask for, and the scenes' text boxes are fixed.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.93f;

// Each try is 3% smaller than the last. After about 99 tries the scale falls below kSmallest and
// the text is left to overflow.
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallest = 0.05f;

bool isBlank(char32_t letter) { return letter <= U' '; }

// The count of leading one bits tells a byte's role: exactly one marks a continuation, which adds
// six bits to the letter before it. For C3 A9 the first byte gives 3 and the second 0x29, so 3 <<
// 6 | 0x29 makes 0xE9, which is é.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & (0x7f >> leadingOnes);
    if (leadingOnes == 1 && !letters.empty()) {
      letters.back() = letters.back() << 6 | bits;
    } else {
      letters.push_back(bits);
    }
  }
  return letters;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(const std::string& text, const std::string& font, float fontSize)
    : fontFile_(font), fontSize_(fontSize), font_(Font::load(font, fontSize, false)) {
  setText(text);
}

void Label::setText(const std::string& text) {
  text_ = text;
  letters_.clear();
  for (const char32_t code : decodeUtf8(text_)) letters_.push_back({code, colour().a, std::nullopt, {}});
  layOut();
}

void Label::setDimensions(Size box) {
  dimensions_ = box;
  layOut();
}

void Label::setAlignment(Align across, VerticalAlign down) {
  align_ = across;
  verticalAlign_ = down;
  layOut();
}

void Label::setBold(bool bold) {
  font_ = Font::load(fontFile_, fontSize_, bold);
  layOut();
}

void Label::setOpacity(int opacity) {
  // Comes first so that colour().a, copied into the letters below, is already the new opacity.
  Node::setOpacity(opacity);
  for (Letter& letter : letters_) letter.opacity = colour().a;
}

bool Label::hasGlyph(int index) const { return index >= 0 && index < length() && !isBlank(letters_[index].code); }

void Label::setLetterColour(int index, Colour colour) {
  if (hasGlyph(index)) letters_[index].colour = colour;
}

void Label::setLetterOpacity(int index, int opacity) {
  if (hasGlyph(index)) letters_[index].opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

int Label::letterOpacity(int index) const { return hasGlyph(index) ? letters_[index].opacity : 0; }

void Label::layOut() {
  const auto extentOf = [this](const std::vector<Line>& lines) {
    Size extent{0, static_cast<float>(lines.size()) * kLineHeight * fontSize_ * shrink_};
    for (const Line& line : lines) extent.width = std::max(extent.width, line.width * shrink_);
    return extent;
  };
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  // Without dimensions the room is endless, so lines break only at newlines and nothing shrinks.
  const Size room = dimensions_.value_or(Size{kEndless, kEndless});
  const auto fits = [&](Size extent) { return extent.width <= room.width && extent.height <= room.height; };

  shrink_ = 1;
  std::vector<Line> lines = wrap(room.width);
  while (!fits(extentOf(lines)) && shrink_ > kSmallest) {
    shrink_ *= kShrinkStep;
    // Widths are measured at full size, so the room grows as the text shrinks: a box 200 wide at a
    // shrink of 0.5 holds 400. Wrapping anew lets more words share a line.
    lines = wrap(room.width / shrink_);
  }
  setSize(dimensions_.value_or(extentOf(lines)));
  placeLetters(lines);
}

float Label::advanceOf(int index) const {
  return font_->advance(letters_[index].code, index + 1 < length() ? letters_[index + 1].code : 0);
}

/// Takes whole words while they fit, and the first whether it fits or not. Blanks at the end take no room.
Label::Line Label::lineFrom(int first, float widest) const {
  Line line{first, first, 0};
  float pen = 0;
  while (line.end < length()) {
    int end = line.end;
    for (; hasGlyph(end); ++end) pen += advanceOf(end);
    // The word that does not fit is left out of line.end, so the next line starts with it.
    if (pen > widest && line.end > first) break;
    // Taken before the blanks that follow are added, so that they do not push aligned text
    // sideways.
    line.width = pen;
    for (; end < length() && !hasGlyph(end); ++end) {
      // A newline belongs to the line it ends. "a\n\nb" gives three lines, the middle one of no
      // width.
      if (letters_[end].code == U'\n') return {first, end + 1, line.width};
      pen += advanceOf(end);
    }
    line.end = end;
  }
  return line;
}

std::vector<Label::Line> Label::wrap(float widest) const {
  std::vector<Line> lines;
  // lineFrom() takes at least one letter each time, which is what ends this loop. Empty text gives
  // no lines.
  for (int first = 0; first < length(); first = lines.back().end) lines.push_back(lineFrom(first, widest));
  return lines;
}

void Label::placeLetters(const std::vector<Line>& lines) {
  const float em = fontSize_ * shrink_;
  const float spareHeight = size().height - static_cast<float>(lines.size()) * kLineHeight * em;
  // Height runs upwards, so the first baseline is measured down from the top. With a height of 100
  // and one line at an em of 20, the spare height is 76 and the baseline lies at 81.4 for Top,
  // 43.4 for Middle and 5.4 for Bottom.
  Point pen{0, size().height - spareHeight * shareBefore(verticalAlign_) - kBaseline * em};
  for (const Line& line : lines) {
    pen.x = (size().width - line.width * shrink_) * shareBefore(align_);
    for (int i = line.first; i < line.end; ++i) {
      letters_[i].pen = pen;
      pen.x += advanceOf(i) * shrink_;
    }
    pen.y -= kLineHeight * em;
  }
}

void Label::draw(Renderer& renderer, const Affine& toScreen) {
  if (!renderer.canSee(toScreen * bounds())) return;
  for (const Letter& letter : letters_) {
    if (letter.opacity == 0 || isBlank(letter.code)) continue;
    Colour ink = letter.colour.value_or(colour());
    // The letter's opacity replaces the alpha of its colour, so an alpha given to
    // setLetterColour() has no effect.
    ink.a = letter.opacity;
    font_->draw(renderer, letter.code, toScreen * Affine::translation(letter.pen) * Affine::scaling(shrink_, shrink_),
                ink);
  }
}

}  // namespace fw

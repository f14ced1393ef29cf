#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace fw {

class Font;

/// Text in a TrueType font, white until it is given a colour. Its size is its text's, or else its dimensions.
class Label : public Node {
 public:
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  Label(const std::string& text, const std::string& font, float fontSize);

  /// UTF-8. Every letter of the new text has the label's own colour and opacity.
  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  /// The text wraps between words to this width, and shrinks until it fits the box.
  void setDimensions(Size box);
  /// Left and top until told otherwise.
  void setAlignment(Align across, VerticalAlign down = VerticalAlign::Top);
  void setBold(bool bold);
  /// Sets every letter's too.
  void setOpacity(int opacity) override;

  /// In characters, blanks included.
  int length() const { return static_cast<int>(letters_.size()); }
  /// False for a blank, and beyond the text.
  bool hasGlyph(int index) const;
  /// These hold for one letter whatever the label's own colour and opacity. An index beyond the text is harmless.
  void setLetterColour(int index, Colour colour);
  void setLetterOpacity(int index, int opacity);
  int letterOpacity(int index) const;

  std::string content() const override { return text_; }
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  struct Letter {
    char32_t code;
    std::uint8_t opacity;
    std::optional<Colour> colour;
    Point pen;  ///< where it stands on its baseline
  };

  /// The letters from `first` up to `end`, and their width at full size.
  struct Line {
    int first;
    int end;
    float width;
  };

  void layOut();
  float advanceOf(int index) const;
  Line lineFrom(int first, float widest) const;
  std::vector<Line> wrap(float widest) const;
  void placeLetters(const std::vector<Line>& lines);

  std::string text_;
  std::string fontFile_;
  float fontSize_;
  std::shared_ptr<Font> font_;
  std::vector<Letter> letters_;
  std::optional<Size> dimensions_;
  Align align_ = Align::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  float shrink_ = 1;
};

}  // namespace fw

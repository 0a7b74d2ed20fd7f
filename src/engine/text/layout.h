#pragma once

#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace quarvel {

enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 28;  // In canvas units. A line is 1.24 times as high.
  // Above 0, the text shrinks as far as this size to fit its rectangle.
  float minFontSize = 0;
  HAlign align = HAlign::Center;
  VAlign verticalAlign = VAlign::Middle;
  bool bold = false;
  // At spaces, and between Chinese characters where the punctuation allows; Japanese between its phrases, when a
  // phrase model is set, and inside one only where it is wider than the line.
  bool wrap = true;
  // Each wrapped paragraph keeps its number of lines but evens them out, so that no word is left alone on the last.
  bool balance = false;
  // Cuts what does not fit and ends it with "…". Without it, the text spills over.
  bool ellipsis = false;
  // Added between lines, in hundredths of the font size; may be negative.
  float lineSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter : StyledCharacter {
  Vec2 pen{0};  // On the baseline, from the box's top left corner, y up.
  float fontSize = 0;
  float advance = 0;
};

struct TextLayout {
  std::vector<PlacedCharacter> characters;
  Vec2 size{0};
  Rect bounds;         // Of the lines, measured like `pen`.
  float fontSize = 0;  // After shrinking.
  bool overflows = false;
};

class PhraseModel;

// While set, Japanese lines end between the phrases that the model finds. Without it, kana break like Chinese. The
// model must outlive its use.
void setPhraseModel(const PhraseModel* model);

void layOutText(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout);

}  // namespace quarvel

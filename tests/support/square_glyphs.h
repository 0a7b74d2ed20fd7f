#pragma once

#include <memory>
#include <string>

#include "engine/text/layout.h"
#include "engine/text/utf8.h"

namespace quarvel {

// A font whose every character is one em wide, so that a box of 50 holds five at size 10.
class SquareGlyphs : public GlyphSource {
 public:
  static void use() { Fonts::setSource(std::make_unique<SquareGlyphs>()); }
  float advance(const GlyphKey&) override { return 1; }
  GlyphBitmap rasterise(const GlyphKey&) override { return {}; }
};

// The laid-out characters with "|" between lines.
inline std::string linesOf(const TextLayout& layout) {
  std::string lines;
  for (size_t i = 0; i < layout.characters.size(); ++i) {
    if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += '|';
    appendCharacter(lines, layout.characters[i].character);
  }
  return lines;
}

}  // namespace quarvel

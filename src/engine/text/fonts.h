#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace quarvel {

// Which regional face draws the Han characters. Every face has all scripts; Latin languages use the Japanese one.
enum class Script : uint8_t { Japanese, SimplifiedChinese, TraditionalChinese, Korean };

struct GlyphKey {
  char32_t character;
  Script script;
  bool bold;
  uint16_t pixelSize = 0;
  uint8_t outlinePixels = 0;
};

struct GlyphBitmap {
  Bitmap bitmap;
  // From the pen on the baseline to the bitmap's top left corner, y up.
  int left = 0, top = 0;
};

// Where glyphs come from: the SDL layer has the real one.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // In em; negative when the font lacks the character.
  virtual float advance(const GlyphKey& glyph) = 0;
  virtual GlyphBitmap rasterise(const GlyphKey& glyph) = 0;
};

// The font of all texts, with its measures cached.
class Fonts {
 public:
  static void setSource(std::unique_ptr<GlyphSource> source);
  static GlyphSource& source();

  static Script script() { return script_; }
  // Follows the language of the game.
  static void setScript(Script script) { script_ = script; }

  // In em. A character that the font lacks is logged as an error, once.
  static float advance(char32_t character, bool bold);

 private:
  static inline Script script_ = Script::Japanese;
};

}  // namespace quarvel

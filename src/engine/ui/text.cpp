/*
 * Lays out rich text on demand and paints its letters as quads from the painter's atlas. layout
 * recomputes only when its key has changed, and paint gives each placed character a pen position
 * and a colour. Glyphs are rasterised at rounded pixel sizes and scaled back to canvas units, so
 * the rounding affects sharpness but not the layout.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_glyphs.h"

namespace quarvel {
namespace {

// Small glyphs are rasterised at twice their size: filtered down, they look alike wherever they fall between pixels.
constexpr float kOversampledBelow = 64;
constexpr float kLargestGlyph = 320;

// In em.
constexpr float kCharacterMiddle = 0.37f;
constexpr float kStrikeThickness = 0.07f;

Color colorOf(const PlacedCharacter& character, const Color& base) {
  // The text's own alpha multiplies in even where the character has its own colour or alpha, so
  // that the whole text fades together: 0.5 from each gives 0.25.
  Color color = character.color.value_or(base.withAlpha(1));
  color.a = character.alpha.value_or(color.a) * clamp01(base.a);
  return color;
}

float steppedZoom(const Painter& painter) {
  const Vec2 axis = painter.state.transform.yAxis;
  return steppedTextZoom(std::hypot(axis.x, axis.y) / painter.pixelsPerUnit);
}

void paintGlyph(Painter& painter, const PlacedCharacter& character, Vec2 pen, float pixelsPerUnit, float outline,
                Color color) {
  const GlyphKey key = glyphKeyOf(character, pixelsPerUnit, outline);
  const float unitsPerPixel = character.fontSize / key.pixelSize;
  const Atlas::Glyph& glyph = painter.atlas().glyph(key);
  if (glyph.box.empty()) return;
  painter.quad({pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel}, glyph.region, color);
}

// A bar through the middle of the character, as wide as it.
Rect across(const PlacedCharacter& character, Vec2 pen, float height) {
  const float middle = pen.y + kCharacterMiddle * character.fontSize;
  return {{pen.x, middle - height / 2}, {pen.x + character.advance, middle + height / 2}};
}

}  // namespace

GlyphKey glyphKeyOf(const PlacedCharacter& character, float pixelsPerUnit, float outline) {
  float pixels = character.fontSize * pixelsPerUnit;
  // Size 30 at one pixel a unit is below 64 and becomes 60; size 400 is cut to 320 and drawn
  // enlarged.
  pixels = std::round(std::clamp(pixels < kOversampledBelow ? pixels * 2 : pixels, 4.0f, kLargestGlyph));
  const float unitsPerPixel = character.fontSize / pixels;
  // A thin outline gets at least 1 pixel, since rounding it to 0 would select the fill glyph
  // instead.
  const float outlinePixels = outline > 0 ? std::clamp(std::round(outline / unitsPerPixel), 1.0f, 32.0f) : 0;
  return {character.character, Fonts::script(), character.bold, static_cast<uint16_t>(pixels),
          static_cast<uint8_t>(outlinePixels)};
}

// Rounds to the nearest half power of two, giving seven values from 0.5 to 4: 1.3 becomes about
// 1.41.
float steppedTextZoom(float zoom) { return std::exp2(std::round(std::log2(std::clamp(zoom, 0.5f, 4.0f)) * 2) / 2); }

Text::Text(std::string text, TextStyle textStyle, Color tint) : style(textStyle), text_(std::move(text)) {
  color = tint;
  raycastTarget = false;
}

void Text::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The text is not part of the layout key, so the kept layout must be dropped here.
  laidOutFor_.reset();
}

std::string Text::plainText() const { return stripMarkup(text_); }

const TextLayout& Text::layout() const {
  const LayoutKey key{style, rect().size(), Fonts::script()};
  if (laidOutFor_ != key) {
    layOutText(text_, style, key.box, layout_);
    laidOutFor_ = key;
  }
  return layout_;
}

void Text::paint(Painter& painter) const {
  const Rect box = rect().bounds();
  const Vec2 corner(box.min.x, box.max.y);
  const float pixelsPerUnit = painter.pixelsPerUnit * steppedZoom(painter);
  const auto& characters = layout().characters;

  // All outlines first, so that none covers its neighbour's fill.
  if (outlineWidth > 0) {
    for (const PlacedCharacter& character : characters) {
      if (character.sprite) continue;
      // Squared below, so that the outline fades faster than the fill: at 0.5 it keeps 0.25, and
      // less of it shows through the letter.
      const float alpha = colorOf(character, color).a;
      paintGlyph(painter, character, corner + character.pen, pixelsPerUnit, outlineWidth,
                 outlineColor.withAlpha(outlineColor.a * alpha * alpha));
    }
  }
  for (const PlacedCharacter& character : characters) {
    const Vec2 pen = corner + character.pen;
    const Color ink = colorOf(character, color);
    if (const Sprite* sprite = character.sprite) {
      // As wide as the character's advance, in the sprite's proportions: advance 20 and a 40 by 30
      // sprite give a height of 15. It takes the text's alpha but not its colour.
      painter.quad(across(character, pen, character.advance * sprite->size.y / sprite->size.x),
                   painter.atlas().sprite(sprite, false), Color::grey(1, ink.a));
    } else {
      paintGlyph(painter, character, pen, pixelsPerUnit, 0, ink);
    }
    if (character.struck) {
      painter.quad(across(character, pen, kStrikeThickness * character.fontSize),
                   painter.atlas().sprite(nullptr, false), ink);
    }
  }
}

}  // namespace quarvel

/*
 * Draws damage and coin numbers as rows of glyph sprites that pop up, rise and vanish. A font maps
 * each code to a sprite and an advance: 0 to 9 are digits, 10 to 13 units, and letters follow from
 * 14. Init must have created the glyph objects before SetCount fills them. SetCount lays out a
 * number and enables the updates, which run until the text goes back to its pool.
 */
#include "battle/effects/damage_text.h"

#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/scene_tools.h"
#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

constexpr int kFirstUnitCode = 10;
constexpr int kFirstLetterCode = 14;
constexpr int kFirstGlyphOrder = 105;
constexpr float kStepSeconds = 0.05f;

struct Advances {
  float digit;
  float unit;
  float letter;
  std::initializer_list<std::pair<char, float>> exceptions;
};

NumberFont makeFont(std::string_view folder, const Advances& advances) {
  NumberFont font;
  for (int code = 0; code < NumberFont::kCodes; ++code) {
    std::string name;
    if (code < kFirstUnitCode) {
      name = std::to_string(code);
      font.advances[code] = advances.digit;
    } else if (code < kFirstLetterCode) {
      // The language is read while the font is built, so a font keeps the unit sprites it was made
      // with.
      name = fmt::format("unit_{}_{}", L::IsContry(kJapanese) ? "ja" : "en", code - kFirstUnitCode);
      font.advances[code] = advances.unit;
    } else {
      name = static_cast<char>('a' + code - kFirstLetterCode);
      font.advances[code] = advances.letter;
    }
    font.glyphs[code] = Sprite::get(fmt::format("{}/{}", folder, name));
  }
  for (const auto& [glyph, advance] : advances.exceptions) {
    // Digits come before letters in the character set, so one comparison tells them apart: '1'
    // gives code 1 and 'c' gives 16. This follows the loop, which would otherwise overwrite the
    // exceptions with the defaults.
    font.advances[glyph <= '9' ? glyph - '0' : glyph - 'a' + kFirstLetterCode] = advance;
  }
  return font;
}

}  // namespace

NumberFont NumberFont::damage(std::string_view folder) {
  const float unit = L::IsContry(kJapanese) ? 11.25f : 11;
  return makeFont(
      folder, {9.7f, unit, 9.25f, {{'1', 7.5f}, {'c', 8.75f}, {'e', 9}, {'i', 8}, {'j', 8.25f}, {'l', 8}, {'t', 9}}});
}

NumberFont NumberFont::coins(std::string_view folder) {
  // clang-format off
  return makeFont(folder, {11.25f, 12.5f, 11.25f, {{'1', 8.25f}, {'6', 11.75f}, {'8', 11.75f}, {'9', 11.75f},
                           {'c', 11}, {'f', 10.75f}, {'i', 7.85f}, {'j', 8}, {'l', 7.85f}}});
  // clang-format on
}

void DamegeText::Init() {
  int order = kFirstGlyphOrder;
  for (SpriteRenderer*& glyph : num19) {
    glyph = &object().addChild("go").add<SpriteRenderer>(nullptr, order++);
    glyph->setEnabled(false);
  }
}

void DamegeText::SetCount(const NumberCodes& codes, const NumberFont& font, Color color, Vec2 at, float scale,
                          float speed) {
  baisoku = speed;
  // Codes run from right to left, so a number that is too long loses its leftmost glyphs.
  len = std::min(codes.size(), static_cast<int>(num19.size()));
  const auto count = static_cast<float>(len);
  tx = at.x - 5 * count;
  object().setLocalPosition({tx, at.y});
  object().setLocalScale(1.4f);

  // Four glyphs give a slant of 2.3 and start at heights -6.9, -4.6, -2.3 and 0 from right to
  // left. Shorter numbers stay level.
  const float slant = len >= 3 ? 3.5f - 0.3f * count : 0;
  Vec2 pen(12 * count, -slant * count);
  int previous = 0;
  for (int i = 0; i < len; ++i) {
    const int code = std::clamp(codes[i], 0, NumberFont::kCodes - 1);
    // The pen moves left by the advance of the glyph placed before; the first one uses the advance
    // of digit 0.
    pen += Vec2(-font.advances[std::exchange(previous, code)], slant);
    SpriteRenderer& glyph = *num19[i];
    glyph.object().setLocalPosition(pen);
    glyph.object().setLocalScale(scale);
    glyph.setSprite(font.glyphs[code]);
    glyph.color = color;
    glyph.setEnabled(true);
  }
  time = updTime = 0;
  uptTimes = 0;
  setEnabled(true);
}

void DamegeText::update() {
  updTime += Time::deltaTime();
  if (updTime <= kStepSeconds) return;
  const float elapsed = std::exchange(updTime, 0);
  time += elapsed * baisoku;
  // The limit is reached at about 0.47 s at speed 1 and in half that time at speed 2. The speed
  // affects only this lifetime, not the rise.
  if (9.5f * time * time * time >= 1) {
    // The glyphs are hidden here because the next number may be shorter and would not touch the
    // rest.
    for (int i = 0; i < len; ++i) num19[i]->setEnabled(false);
    setEnabled(false);
    ReturnPool();
    return;
  }

  pop();
  PlusLocalPosY(object(), elapsed * 10.5f);
  // The lower a glyph began, the faster it catches up.
  for (int i = 0; i + 1 < len; ++i) {
    GameObject& glyph = num19[i]->object();
    // Dividing by the scale keeps the rise equally fast while the text shrinks. The leftmost glyph
    // is skipped, as it already stands at 0, where the others stop.
    const float rise = elapsed * static_cast<float>(len - i) * 5 / object().localScale().y;
    glyph.setLocalY(std::min(0.0f, glyph.localPosition().y + rise));
  }
}

void DamegeText::pop() {
  constexpr float kScales[] = {1.25f, 1.1f, 1};
  if (uptTimes >= std::ssize(kScales)) return;
  const float scale = kScales[uptTimes++];
  object().setLocalScale(scale);
  // The shake is taken from tx, not from the current place, so the offsets do not add up.
  if (scale > 1) object().setLocalX(tx + Random::range(-2.0f, 2.0f));
}

}  // namespace quarvel

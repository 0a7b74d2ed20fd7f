#pragma once

#include <array>

#include "engine/math.h"
#include "foundation/scene/pools.h"

namespace quarvel {

class NumberCodes;
class Sprite;
class SpriteRenderer;

// The glyphs of floating numbers, by the codes of L::TaniA, and how far each advances.
struct NumberFont {
  static constexpr int kCodes = 40;

  // Both take a folder of sprites, and use the unit words of the current language.
  static NumberFont damage(std::string_view folder);
  static NumberFont coins(std::string_view folder);

  std::array<const Sprite*, kCodes> glyphs{};
  std::array<float, kCodes> advances{};
};

// A floating number. It pops up on a slant, straightens while it rises, and returns to its pool.
class DamegeText : public PoolObjMana<DamegeText> {
 public:
  void SetCount(const NumberCodes& codes, const NumberFont& font, Color color, Vec2 at, float scale, float speed);

 private:
  void Init() override;
  void update() override;
  void pop();

  std::array<SpriteRenderer*, 12> num19{};  // the glyphs, least significant first
  int len = 0;                              // of them in use
  float tx = 0;
  float baisoku = 1;  // speed
  float time = 0;
  float updTime = 0;  // since the last step
  int uptTimes = 0;   // steps done
};

}  // namespace quarvel

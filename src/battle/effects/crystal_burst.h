#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/scene/pools.h"

namespace quarvel {

class Sprite;
class SpriteRenderer;

// A small crystal or a red chest on its curved way from the middle of the view to the top left corner.
class BlueSuisyouAnime_Crystal_Takarabako : public PoolObjMana<BlueSuisyouAnime_Crystal_Takarabako> {
 public:
  SpriteRenderer* sr = nullptr;

  // It starts that far above the camera's centre.
  void AnimeStart(float height);

 private:
  void lateUpdate() override;

  Vec2 t0{0};   // the start of the curve
  Vec2 t1r{0};  // its random bend
  float plusposy = 0;
  float time = 0;
};

// After a lucky video a big blue crystal ("suisyou") appears and sheds what was won.
class BlueSuisyouAnime : public Component {
 public:
  Prefab<BlueSuisyouAnime_Crystal_Takarabako> GetItemCryP;
  const Sprite* crySp = nullptr;
  const Sprite* itemSp = nullptr;
  SpriteRenderer* AoiSuisyouSR = nullptr;

  // Shows that many crystals and red chests; they have been paid already.
  void AnimeOn(int getcry, int getitem);

 private:
  void shed(int count, const Sprite* sprite, float scale);
};

}  // namespace quarvel

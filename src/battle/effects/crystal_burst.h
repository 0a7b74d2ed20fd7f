#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace quarvel {

class BlueSuisyouAnime_Crystal_Takarabako;
class Sprite;
class SpriteRenderer;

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

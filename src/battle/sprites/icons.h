#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Sprite;
struct ItemData_DO;

// The icons of the pop-ups.
class IcoGraMana : public Component, public Instance<IcoGraMana> {
 public:
  const Sprite* icoBikkuri = nullptr;          // "!"
  const Sprite* icoDougaGetWindow = nullptr;   // a video's reward
  const Sprite* icoHoutiCoinWindow = nullptr;  // coins for the time away
  const Sprite* icoOnInterAdBeforWindow = nullptr;
  const Sprite* icoRedTakarabako = nullptr;  // red chest
  const Sprite* icoSolSkill1 = nullptr;
  // The pictures inside messages whose text names no reward.
  const Sprite* icoCoin = nullptr;
  const Sprite* icoCrystal = nullptr;
  const Sprite* icoNoNetwork = nullptr;
  const Sprite* icoNewWorld = nullptr;
  const Sprite* icoPrivacy = nullptr;

 private:
  void awake() override { publish(this); }
};

// The icons of the lists.
class SkillTounokakeraGraMan : public Component {
 public:
  std::vector<const Sprite*> skill;  // by position in the hero list
  std::vector<const Sprite*> item;   // by item id
  std::vector<const Sprite*> shop;   // by position in the shop
  std::vector<float> shopScale;

  const Sprite* GetItemSprite(const ItemData_DO& itemData_DO) const;
};

}  // namespace quarvel

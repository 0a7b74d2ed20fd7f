#pragma once

#include <array>

#include "battle/units/unit_table.h"
#include "engine/scene/component.h"

namespace quarvel {

class Sprite;

// The pictures of one unit kind: 0-2 walking, 3-5 climbing, 6-8 knocked back, 9 dead, 10 its icon.
using UnitFrames = std::array<const Sprite*, 11>;

// The pictures ("gra") of every unit kind.
class HeroGraMane : public Component {
 public:
  static constexpr int kIconFrame = 10;

  UnitFrames hero{};    // also the berserker's
  UnitFrames hero2{};   // fairy, level 1
  UnitFrames hero2b{};  // fairy, level 2
  UnitFrames hero3{};   // demon
  std::array<UnitFrames, kSoldierKinds> soldier{};

  const UnitFrames& getSoldier(int myid) const { return soldier.at(myid); }
  const Sprite* getSoldier(int myid, int num) const { return soldier.at(myid).at(num); }
};

}  // namespace quarvel

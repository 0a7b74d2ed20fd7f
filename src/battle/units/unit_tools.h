#pragma once

#include "battle/units/unit.h"

namespace quarvel {

// What follows from a unit's kind and speed.
struct MyTool {
  // In seconds: the time between two updates of a unit, and the longest step that it may walk in one.
  struct Pace {
    float interval;
    float maxStep;
  };

  static int GetID(const dataMyPrame& param, My::UnitType unitType);
  // The kind of a unit id; none for an id that no unit has.
  static std::optional<My::UnitType> typeOf(int id);
  static const UnitFrames& GetHeroGra(int id, My::UnitType unitType, const HeroGraMane& heroGraMane);
  // The update frequency: faster units update more often, hidden ones less.
  static Pace GetUpd更新頻度(float speed, bool isShown);
};

}  // namespace quarvel

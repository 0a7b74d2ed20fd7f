/*
 * Copies a live unit's id, hit points, attack and place into the plain numbers of its save entry.
 */
#include "battle/units/unit.h"
#include "engine/scene/game_object.h"
#include "save/counters.h"
#include "save/records/records.h"

namespace quarvel {

void MyUnitData::SetMy(const My& unit) {
  constexpr float kStepsPerUnit = 10;
  id = unit.myID;
  hp1 = unit.hp.num;
  hp2 = unit.hp.zeroKETA;
  hp3 = unit.hp.sumKETA;
  atk1 = unit.atk.num;
  atk2 = unit.atk.zeroKETA;
  atk3 = unit.atk.sumKETA;
  // A position of 12.5 becomes 125.
  x = counterToInt(unit.object().position().x * kStepsPerUnit);
  floor = unit.currentFloorIndex;
}

}  // namespace quarvel

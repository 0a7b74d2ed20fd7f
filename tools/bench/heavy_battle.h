#pragma once

#include "drive/driver.h"

namespace quarvel {

// Every item and every soldier skill, each at its highest level or at 50, and every soldier kind.
void collectEverything(Driver& driver);

// A battle heavier than play can make it: the unit pool is full, no floor is sealed, and every skill is learnt and
// running. Soldiers stand all over the tower, so that enemies fight and fall on every floor; the others crowd the
// floors in view.
class HeavyBattle {
 public:
  // Starts a new game at that height and plays until every floor has its enemies.
  HeavyBattle(Driver& driver, int floors);

  // Before each frame: replaces the fallen, restarts the skills and keeps the top floor from being won.
  void sustain();
  // With draw lists, but unmeasured.
  void play(double seconds);

 private:
  void reinforce(int id, int floor);

  Driver& driver_;
  int topFloor_;  // The index of the highest floor with enemies.
  int made_ = 0;
};

}  // namespace quarvel

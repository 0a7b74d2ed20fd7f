#pragma once

#include "drive/driver.h"

namespace quarvel {

// Every item and every soldier skill, each at its highest level or at 50, and every soldier kind.
void collectEverything(Driver& driver);

// A battle heavier than play can make it: the unit pool is full, every skill is learnt and running, and no floor is
// sealed, or all but the few highest. Soldiers stand all over the open floors, so that enemies fight and fall on every
// one of them; the others crowd the floors in view.
class HeavyBattle {
 public:
  // Starts a new game at that height and plays until every open floor has its enemies. With `openFloors` the floors
  // below that many are sealed.
  HeavyBattle(Driver& driver, int floors, int openFloors = 0);

  // Before each frame: replaces the fallen, restarts the skills and keeps the top floor from being won.
  void sustain();
  // With draw lists, but unmeasured.
  void play(double seconds);

 private:
  void reinforce(int id, int floor);

  Driver& driver_;
  int topFloor_;         // The index of the highest floor with enemies.
  int lowestFloor_ = 0;  // And of the lowest.
  int made_ = 0;
};

}  // namespace quarvel

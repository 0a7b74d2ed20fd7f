#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "balance/army.h"

namespace quarvel {

// When what happened, in seconds of play. The real game and the model keep the same one.
struct Journal {
  struct Run {
    int floor;  // where it ended
    double end;
    int questGoals;  // those met; -1 without a quest
  };

  void noteFloor(int floor, double now);
  void notePurchase(const Purchase& purchase, int newLevel, double now);
  void noteQuest(int goalsMet) { questGoals_ = goalsMet; }
  void noteReset(int floor, double now);

  std::optional<double> timeOfFloor(int floor) const;
  // The most runs in a row that brought no new best floor.
  int longestDrought() const;

  std::vector<double> floorTimes;  // when each floor was first reached, from floor 1
  std::vector<Run> runs;           // those that have ended
  std::vector<double> kindTimes;   // when each soldier kind was first bought
  double longestLull = 0;          // in the first run: with no purchase and no new floor
  std::bitset<kSoldierKinds> bestBuys;
  std::array<int, 3> bestBuysByAwakening{};

 private:
  void endLull(double now);

  double lullStart_ = 0;
  int questGoals_ = -1;
};

}  // namespace quarvel

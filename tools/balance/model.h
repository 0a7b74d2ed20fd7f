#pragma once

#include <map>

#include "balance/strategy.h"
#include "economy/quests/quest_goals.h"

namespace quarvel {

// Hundreds of hours in seconds. It plays on the loaded save while the title is still shown: drops, chests, quests and
// prices are the game's own, and a forecast stands in for the battle. It takes no videos, timed battles, calendar
// rewards or soldier skills.
class Model {
 public:
  // Here the ending is shown and the units leave the tower. Only a stray spell can open floor 2,500.
  static constexpr int kTopFloor = 2499;

  // It sets out from floor 1 with what the save holds.
  explicit Model(MainGame& game);

  // Both stop at the latest after that many seconds of play in all, and then return false.
  bool playToFloor(int floor, double limit);
  bool playToReset(double limit);

  // Writes the run so far into the save, for the real game to go on with.
  void save();

  double now() const { return strategy_.now(); }
  int floor() const { return floor_; }
  Journal& journal() { return strategy_.journal(); }

 private:
  // A timed player skill, started whenever the strategy wants it and it is ready.
  struct Timer {
    double runsUntil = 0;
    double readyAt = 0;
  };

  void step();
  bool isRunning(Timer& timer, HeroEntry entry);
  void summonFairies();
  void pass(double seconds, Amount earned);
  void takeDrops(int floorIndex);
  void openChests();
  void finishQuest();
  void reset();
  void startQuest();
  void startArmy();

  MainGame& game_;
  Almanac almanac_;
  Strategy strategy_{almanac_};
  Army army_ = Army::saved();
  int floor_ = 1;
  double wear_ = 0;  // how much of the top floor's fight is done, 0 to 1
  double pace_ = 0;  // seconds a floor, of late
  double nextShopping_ = 0;
  int days_ = 0;
  std::map<int, int> drops_;  // chests by floor index
  std::vector<int> chests_;   // unopened, as floor indexes
  std::vector<QuestGoal> questGoals_;
  double questEnd_ = 0;
  Timer goldRain_, ultimateSummon_, fairies_;
};

}  // namespace quarvel

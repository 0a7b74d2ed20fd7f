#pragma once

#include <functional>
#include <vector>

#include "balance/army.h"

namespace quarvel {

class MainGame;

// The levels of one fighter, without items or skills. They are worked out as far as somebody asks.
class Ladder {
 public:
  struct Rung {
    Amount hp;
    Amount attack;
    Amount price;      // of the next level
    Amount spent = 0;  // on all the levels up to this one
  };

  Ladder(std::function<Rung(int level)> rungAt, int top) : rungAt_(std::move(rungAt)), top_(top) {}

  const Rung& at(int level);
  Amount price(int level, int levels);
  // How many levels the coins buy; never past the top.
  int levelsFor(int level, Amount coins);
  int top() const { return top_; }

 private:
  std::function<Rung(int)> rungAt_;
  int top_;
  std::vector<Rung> rungs_;
};

// What a practised player knows: the game's own formulas and tables, asked once and kept in a form that is quick to
// look up. It needs the floor records, but no running battle.
class Almanac {
 public:
  struct Floor {
    Amount hp;
    Amount attack;
    Amount coins;
    int enemies;
  };

  struct Skill {
    Amount price;  // of the next level
    double first;  // the effect's values
    double second;
    int condition;
  };

  // What the items in the save add up to. All are factors unless said otherwise.
  struct Items {
    double attack, hp;
    double addedAttack;
    // For soldiers below level 1,000, below 10,000 and above.
    std::array<double, 3> awakenedAttack, awakenedHp;
    double heroPrice, soldierPrice;
    double coins;
    double chestMonsterCoins;  // on average, on the floors that have them
    double enemyHp, enemyAttack, regeneration;
    double heroesPerTap, extraHeroes;
    double speed, stairsSpeed, steadiness;
    double soldierRate;
    double berserkerChance, might;
    double demonChance, demonShield;
    double goldRain;
  };

  explicit Almanac(const MainGame& game);

  // After an item has risen or the crystals have changed.
  void readItems();

  const Items& items() const { return items_; }
  const Floor& floor(int number) const { return floors_[number - 1]; }
  const Skill& skill(int entry, int level) const { return skills_[entry][level]; }
  int topLevel(int entry) const { return static_cast<int>(skills_[entry].size()) - 1; }
  Ladder& hero() { return hero_; }
  Ladder& soldier(int kind) { return soldiers_[kind]; }
  // World units a second, as it walks in the battle.
  double heroSpeed(int level) const;
  // Seconds between two soldiers of a seasoned kind.
  double spawnInterval(int kind) const;

 private:
  void readSkills(const MainGame& game);

  DataMy table_ = DataMy::load();
  std::vector<Floor> floors_;
  std::array<std::vector<Skill>, kEntryCount> skills_;
  Ladder hero_;
  std::vector<Ladder> soldiers_;
  std::vector<double> heroSpeeds_;  // by hundreds of levels
  Items items_{};
};

}  // namespace quarvel

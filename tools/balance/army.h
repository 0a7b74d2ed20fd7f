#pragma once

#include <array>

#include "battle/units/unit_table.h"
#include "economy/upgrades/hero_skills.h"

namespace quarvel {

// Coins, hit points and attack. A long double holds the exponents of the game's big numbers.
using Amount = long double;

Amount toAmount(const BigDoubleQOR& number);
BigDoubleQOR toBigNumber(Amount amount);

// 0, 1 or 2: how many of the awakened items count for a soldier of that level.
constexpr int awakening(int level) { return (level >= 1'000) + (level >= 10'000); }

// Some levels of one row of the hero list or of the soldier list.
struct Purchase {
  enum class List { Hero, Soldier };

  List list = List::Hero;
  int id = kEntryHero;
  int levels = 0;
  Amount price = 0;
  bool isBestBuy = false;  // chosen for what it gives for its price, and not just because it is cheap
};

// The purse and all that it has bought in this run.
struct Army {
  static Army saved();
  void save() const;

  int heroLevel() const { return entries[kEntryHero]; }
  // The kinds are unlocked in order.
  int unlockedKinds() const;
  int& levelOf(const Purchase& row) { return row.list == Purchase::List::Hero ? entries[row.id] : soldiers[row.id]; }

  Amount coins = 0;
  std::array<int, kEntryCount> entries{1};  // the levels of the hero list
  std::array<int, kSoldierKinds> soldiers{};
};

}  // namespace quarvel

#pragma once

#include <span>

#include "battle/units/unit_table.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class ParameMane;

// Turns a level into a fighter's hit points, attack, speed, spawn interval and the price of the next level. Growth is a
// product of terms that each set in at a level mark (100, 500, 1,000 ... 1,000,000), so it keeps accelerating.
class ParameHeroMyMana {
 public:
  explicit ParameHeroMyMana(ParameMane& parameMana) : parameMana_(parameMana) {}

  // The stepped growth term: past each multiple of n every further level adds p more, and the step itself adds pp.
  static double g(double lv1, double n, double p, double pp);

  // With `coinOnly` they stop after the price, which is all that a run of purchases needs between two levels.
  void GetHeroLVStat(dataMyPrame& stat, int lv, bool coinOnly) const;
  void GetMyLVStat(const DataMy::Param& param, dataMyPrame& stat, int lv, bool coinOnly) const;
  // Sums the attack of the unlocked soldier kinds, of which fame lends the hero a share.
  void UpdateAllSoderATK(std::span<const dataMyPrame> lvMyParame);

  // The factor by which items raise every fighter's attack.
  static double itemAttackFactor();

 private:
  double hpFactor() const;
  double attackFactor() const;
  void setSoldierPace(const DataMy::Param& param, dataMyPrame& stat, int level) const;

  ParameMane& parameMana_;
  BigDoubleQOR allSolderATK_;
};

}  // namespace quarvel

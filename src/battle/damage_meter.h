#pragma once

#include "foundation/numbers/big_number.h"

namespace quarvel {

// Measures the damage of the last five seconds, in slots of 0.1 s. The best skill damage of the run and of all time
// earn new units a speed bonus, as far as the flash orb allows.
class DamageAveMana {
 public:
  enum class DamageType {
    通常攻撃,        // a unit's plain hit
    スキル単体攻撃,  // a skill that hits one enemy
    スキル全体攻撃,  // a skill that hits an area
  };

  static void SetDamage(const BigDoubleQOR& damage, DamageType damageType);
  static void UPD(float dtime);
  // Closes the current slot and works everything out anew.
  static void NextDamageIndex();
  static void GameReset();

  // The five-second sums of each type, and of both types of skill together.
  static const BigDoubleQOR& damageAve_＿＿＿通常攻撃();
  static const BigDoubleQOR& damageAve_スキル単体攻撃();
  static const BigDoubleQOR& damageAve_スキル全体攻撃();
  static const BigDoubleQOR& damageAve_＿＿スキル攻撃();
  // The same for display (表示用): a peak fades out over 1.2 s.
  static const BigDoubleQOR& damageAve_＿＿＿通常攻撃_表示用();
  static const BigDoubleQOR& damageAve_＿＿スキル攻撃_表示用();
  // The highest sums (最大): of plain hits since launch, and of skills in this run (今回) and ever (最高).
  static const BigDoubleQOR& damageAve_＿＿＿通常攻撃_表示用_最大();
  static const BigDoubleQOR& damageAve_＿＿スキル攻撃_表示用_今回最大();
  static const BigDoubleQOR& damageAve_＿＿スキル攻撃_表示用_最高最大();

  // In percent: the shares of this run's best and of the best ever, their cap, and their capped sum.
  static inline double SpeedBounusUi1 = 0;
  static inline double SpeedBounusUi2 = 0;
  static inline double SpeedBounusMax = 0;
  static inline double SpeedBounusUi = 0;
  // The speed factor of new units; 0 until the first slot has closed.
  static inline float SpeedBounusVal = 0;
};

}  // namespace quarvel

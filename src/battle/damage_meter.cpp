/*
 * Adds up damage in short time slots and derives from them the recent totals, the fading display
 * values, the best results and the speed bonus for new units. Hits go into the current slot of
 * their type's ring; once the slot's time is up, UPD has it closed and everything recomputed. The
 * current slot index is shared by the three rings, so it may only move on after all of them have
 * been closed. The two skill bests live in the save record, the rest in one lasting object.
 */
#include "battle/damage_meter.h"

#include <array>
#include <cmath>

#include "battle/units/unit_manager.h"
#include "engine/lasting.h"
#include "foundation/numbers/knees.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// 50 slots of 0.1 s make the five seconds. The ring is longer than the window, so the slot cleared
// for the next hits lies outside the sum.
constexpr int AveBunkatu = 50;  // slots in the window
constexpr float AveIntervalTime = 0.1f;
constexpr int DamageIndexMax = 150;  // slots in a ring

constexpr Knee<double> kDigitKnees[] = {{50, 0.9, 5}, {100, 0.8, 20}, {150, 0.7, 45}, {200, 0.8, 40}, {300, 0.8, 60}};

using Ring = std::array<BigDoubleQOR, DamageIndexMax>;

// A five-second sum, and a copy for display that lets a peak fade out ever faster.
struct Reading {
  void take(const BigDoubleQOR& newSum) {
    sum = newSum;
    // The factor is 0.9 right after a peak, 0.875 one slot later and 0.2 after ten. From twelve on
    // the formula is negative and the lower limit takes over.
    const double factor = std::max(0.000001, 0.9 - 0.02 * age - 0.005 * age * age);
    age = std::min(age + 1, 20);
    shown.kakeru(factor).mainasu(1);
    if (shown < sum) {
      // A sum above the faded value becomes the new peak and restarts the slow part of the fade.
      shown = sum;
      age = 0;
    }
  }

  BigDoubleQOR sum;
  BigDoubleQOR shown;
  int age = 0;  // slots since the last peak
};

struct Meter {
  std::array<Ring, 3> damageTimes;  // by DamageType
  int damageIndex = 0;
  float damageIndexTime = 0;
  BigDoubleQOR singleSkillSum;
  BigDoubleQOR areaSkillSum;
  Reading plain;
  Reading skill;
  BigDoubleQOR bestPlain;
};

Meter& meter() { return lasting<Meter>(); }

BigDoubleQOR closeSlot(DamageAveMana::DamageType type) {
  Ring& ring = meter().damageTimes[static_cast<int>(type)];
  const int current = meter().damageIndex;
  ring[current].floor();
  BigDoubleQOR sum;
  // Counts back from the current slot. Adding the ring's size keeps the remainder from going
  // negative: from slot 2, the fourth step reads slot 149.
  for (int i = 0; i < AveBunkatu; ++i) sum.plu(ring[(current - i + DamageIndexMax) % DamageIndexMax]);
  ring[(current + 1) % DamageIndexMax].set(0);
  return sum;
}

void raiseTo(BigDoubleQOR& best, const BigDoubleQOR& value) {
  if (best < value) best = value;
}

// In percent; it grows with the number of digits.
double speedBonus(const BigDoubleQOR& damage, double divisor) {
  const double digits = soften<double>(damage.sumKETA, kDigitKnees);
  if (digits <= 0) return 0;
  // The linear term keeps small numbers positive: at 30 softened digits the first term is about
  // -0.18, so the second one's 0.5 counts.
  return std::max((std::pow(digits, 0.95) - 30) * 0.1 * 1.44 + 0.5, digits / 30 * 0.5) / divisor;
}

// The two bests ride along with the record's next write; they never ask for one.
SaveV2Data_NoCloud& record() { return SaveDataNoCloud::GetInst_ValChangeOF(); }

}  // namespace

void DamageAveMana::SetDamage(const BigDoubleQOR& damage, DamageType damageType) {
  Meter& state = meter();
  const auto kind = static_cast<std::size_t>(damageType);
  // A type without a ring is ignored.
  if (kind < state.damageTimes.size()) state.damageTimes[kind][state.damageIndex].plu(damage);
}

void DamageAveMana::UPD(float dtime) {
  meter().damageIndexTime += dtime;
  if (meter().damageIndexTime < AveIntervalTime) return;
  // The timer restarts at zero and drops the excess, so slots end on whole frames: at 25 frames a
  // second one lasts three frames, or 0.12 s.
  meter().damageIndexTime = 0;
  NextDamageIndex();
}

void DamageAveMana::NextDamageIndex() {
  Meter& state = meter();
  state.plain.take(closeSlot(DamageType::通常攻撃));
  state.singleSkillSum = closeSlot(DamageType::スキル単体攻撃);
  state.areaSkillSum = closeSlot(DamageType::スキル全体攻撃);
  // The sum is built on a copy, because plu changes the number it is called on and singleSkillSum
  // is reported separately.
  state.skill.take(BigDoubleQOR(state.singleSkillSum).plu(state.areaSkillSum));
  state.damageIndex = (state.damageIndex + 1) % DamageIndexMax;

  raiseTo(state.bestPlain, state.plain.sum);
  raiseTo(*record().SkillDamageMax, state.skill.sum);
  raiseTo(*record().SkillDamageBestMax, state.skill.sum);

  SpeedBounusUi1 = speedBonus(*record().SkillDamageMax, 3);
  SpeedBounusUi2 = speedBonus(*record().SkillDamageBestMax, 1);
  SpeedBounusMax = MyManager::Item67SenkouNoOrb;
  SpeedBounusUi = std::min(SpeedBounusUi1 + SpeedBounusUi2, SpeedBounusMax);
  SpeedBounusVal = static_cast<float>(1 + SpeedBounusUi * 0.01);
}

void DamageAveMana::GameReset() {
  Meter& state = meter();
  for (Ring& ring : state.damageTimes) ring.fill(BigDoubleQOR());
  state.plain.shown.set(0);
  state.skill.shown.set(0);
  state.bestPlain.set(0);
  record().SkillDamageMax->set(0);
  // This must come last: with the old slots still filled, the closing would raise the run's best
  // again. The all-time best is kept, so its share of the bonus survives.
  NextDamageIndex();
}

// These hand out references to live values, which change when the next slot closes.
const BigDoubleQOR& DamageAveMana::damageAve_＿＿＿通常攻撃() { return meter().plain.sum; }
const BigDoubleQOR& DamageAveMana::damageAve_スキル単体攻撃() { return meter().singleSkillSum; }
const BigDoubleQOR& DamageAveMana::damageAve_スキル全体攻撃() { return meter().areaSkillSum; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿スキル攻撃() { return meter().skill.sum; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿＿通常攻撃_表示用() { return meter().plain.shown; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿スキル攻撃_表示用() { return meter().skill.shown; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿＿通常攻撃_表示用_最大() { return meter().bestPlain; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿スキル攻撃_表示用_今回最大() { return *record().SkillDamageMax; }
const BigDoubleQOR& DamageAveMana::damageAve_＿＿スキル攻撃_表示用_最高最大() { return *record().SkillDamageBestMax; }

}  // namespace quarvel

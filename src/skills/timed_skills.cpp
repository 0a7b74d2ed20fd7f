/*
 * Runs the soldier skills that wait for a cooldown. Each is a TimedSkill that ties an entry of the
 * skill table to a static timer of SoldierSkillMana: advanceTimers fills the timers, an Is hook
 * compares its own with the cooldown, and the matching EffectAct sets it back and starts a
 * picture. Asking a hook changes nothing, so a skill stays ready until its EffectAct has spent the
 * timer. The field attacks go through countShot, which may leave the timer almost full so that
 * another shot follows at once.
 */
#include <algorithm>

#include "battle/enemies/enemy.h"
#include "battle/units/unit_manager.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "skills/effects/skill_effects.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using Mana = SoldierSkillMana;

// How fast a timer runs with so many soldier kinds deployed. Holding kinds back would otherwise steer the support
// skills to the strongest few.
struct Pace {
  float perKind;
  float least;

  float at(int kinds) const { return std::min(1.0f, perKind * static_cast<float>(kinds) + least); }
};

constexpr Pace kFullPace{0, 1};
// Five kinds give 0.06 * 5 + 0.05 = 0.35, so a cooldown of 10 seconds takes about 29. Full speed
// needs 16 kinds.
constexpr Pace kReinforcementPace{0.06f, 0.05f};
constexpr Pace kHealPace{0.2f, 0.15f};
constexpr Pace kRevivalPace{0.15f, 0.1f};

// A skill that waits for its cooldown, which is its first parameter.
struct TimedSkill {
  int holder;
  SolSkillName name;
  // A reference, so that even the constexpr skills below can change their timers: the constness of
  // a TimedSkill does not reach what it refers to.
  float& timer;
  Pace pace = kFullPace;

  // The pointer is followed unchecked, so `holder` must be a kind that has `name` in the table.
  const SolSkillDataMana::SkillData& data() const { return *SolSkillDataMana::GetSolSkillData(holder, name); }

  std::optional<float> cooldown() const {
    const auto& skill = data();
    return skill.isInForce() ? std::optional(skill.GetParameter1Float()) : std::nullopt;
  }

  bool isReady() const {
    // Spares the table lookup for a timer that has just started. It also means that no skill is
    // ready with less than one second gathered, however short its cooldown.
    if (timer < 1) return false;
    const std::optional<float> seconds = cooldown();
    return seconds && timer >= *seconds;
  }
};

constexpr TimedSkill kToTheFront{SoldierID::i24黒魔道士, 前線送り＿＿＿, Mana::Time_黒魔術師_前線送り,
                                 kReinforcementPace};
constexpr TimedSkill kHeal{SoldierID::i08シスター, ヒール＿＿＿＿, Mana::Time_シスター_ヒール, kHealPace};
constexpr TimedSkill kExtraHeal{SoldierID::i29聖女, エキスラヒール, Mana::Time_聖女_エキストラヒール};
constexpr TimedSkill kHomunculi{SoldierID::i10錬金術士, 人形生物＿＿＿, Mana::Time_錬金術士_人形生物,
                                kReinforcementPace};
constexpr TimedSkill kRevival{SoldierID::i29聖女, 蘇生＿＿＿＿＿, Mana::Time_聖女_蘇生, kRevivalPace};
constexpr TimedSkill kElixir{SoldierID::i31黒錬金術士, 試作エリクサ＿, Mana::Time_黒錬金術士_未完成のエリクサー,
                             kRevivalPace};
constexpr TimedSkill kDuplication{SoldierID::i31黒錬金術士, 禁呪複製＿＿＿, Mana::Time_黒錬金術士_禁呪複製,
                                  kReinforcementPace};
constexpr TimedSkill kFireball{SoldierID::i05魔法使い, ファイアボール, Mana::Time_魔法使い_ファイアー};
constexpr TimedSkill kMeteor{SoldierID::i17赤魔導士, メテオ＿＿＿＿, Mana::Time_赤魔導士_メテオ};
constexpr TimedSkill kAncientMeteor{SoldierID::i17赤魔導士, 古代メテオ＿＿, Mana::Time_赤魔導士_古代メテオ};
constexpr TimedSkill kLightning{SoldierID::i19天女, 雷＿＿＿＿＿＿, Mana::Time_天女_雷};
constexpr TimedSkill kDragonBurst{SoldierID::i20ドラゴンナイト, ドラゴンバスト,
                                  Mana::Time_ドラゴンナイト_ドラゴンバースト};
constexpr TimedSkill kDecree{SoldierID::i27白銀の騎士, 天命＿＿＿＿＿, Mana::Time_白銀の騎士_天命};

// Both scatterTimers and advanceTimers go through this list. A skill left out of it would keep its
// timer at 0 and never become ready.
constexpr const TimedSkill* kTimedSkills[] = {&kToTheFront, &kHeal,        &kExtraHeal, &kHomunculi, &kRevival,
                                              &kElixir,     &kDuplication, &kFireball,  &kMeteor,    &kAncientMeteor,
                                              &kLightning,  &kDragonBurst, &kDecree};

// The chances that a field attack's next shot follows at once: the skill's own while the chain is no longer than
// `longest`, and a part of it once more while the chain is no longer than `young`.
struct ChainOdds {
  int longest;
  float secondDivisor;
  int young;
};

// With a chance of 0.3, the first shot of a chain gets a second try at 0.3 / 3 = 0.1. It is
// followed in 0.3 + 0.7 * 0.1 = 37% of cases and later shots in 30%, the pattern aside.
constexpr ChainOdds kProjectileOdds{10, 3, 0};
constexpr ChainOdds kStormOdds{9, 2, 1};
constexpr float kChainDelay = 0.1f;

// The shots that always chain: every `period`th, and those from `first` to `last` of each `cycle`.
struct ChainPattern {
  int period;
  int cycle;
  int first;
  int last;

  // For {10, 100, 97, 98} these are shots 10, 20, 30 and so on, and also 97, 98, 197 and 198.
  bool has(int shot) const { return shot % period == 0 || (shot % cycle >= first && shot % cycle <= last); }
};

// The range from 0 to 0 means every 7th shot, besides every 11th: 7, 11, 14, 21, 22.
constexpr ChainPattern kBurstPattern{11, 7, 0, 0};

// Counts a shot, and sets the timer for the next one.
void countShot(const TimedSkill& skill, int& shots, int& chain, ChainOdds odds, ChainPattern pattern) {
  // Counted first, so the pattern sees the number of this shot, starting at 1. `chain` still holds
  // how many shots came before it in the run.
  ++shots;
  const float chance = skill.data().GetParameter3Float();
  // The lengths limit only the random tries: with `longest` at 10, the 12th shot of a run is
  // followed only if the pattern says so.
  const bool follows = (Random::value() < chance && chain <= odds.longest) ||
                       (Random::value() < chance / odds.secondDivisor && chain <= odds.young) || pattern.has(shots);
  // With a cooldown of 8 seconds a chained shot leaves the timer at 7.9, so the next is ready 0.1
  // seconds later. Otherwise the whole cooldown begins again.
  skill.timer = follows ? skill.data().GetParameter1Float() - kChainDelay : 0;
  chain = follows ? chain + 1 : 0;
}

BigDoubleQOR casterDamage(const TimedSkill& skill) {
  return kindAttack(skill.holder, skill.data().GetParameter2Double());
}

constexpr double kHealShare = 0.3;
constexpr double kExtraHealShare = 0.5;
// A unit is sent to the front from more than this many floors below it.
constexpr int kFrontDistance = 3;
constexpr int kFewestCopies = 7;
constexpr int kMostCopies = 10;
constexpr float kLightningScale = 0.772f;

bool isSoldier(const My& my) { return my.myID >= 0; }

}  // namespace

// So that the skills do not all fire in the same frame.
void Mana::scatterTimers() {
  // Each timer starts somewhere in its first three seconds, and whatever it had gathered is lost.
  for (const TimedSkill* skill : kTimedSkills) skill->timer = 3 * Random::value();
}

void Mana::advanceTimers(float dt) {
  // Timers advance whether or not the skill is in force, and without an upper limit. A skill that
  // comes into force late can therefore fire at once.
  for (const TimedSkill* skill : kTimedSkills) skill->timer += dt * skill->pace.at(MyManager::SolSyutugekiOffTimes);
}

std::optional<float> Mana::Is兵士スキル_黒魔術師_前線送り_TimeGetVal() { return kToTheFront.cooldown(); }
std::optional<float> Mana::Is兵士スキル_シスター_ヒール_TimeGetVal() { return kHeal.cooldown(); }
std::optional<float> Mana::Is兵士スキル_聖女_エキストラヒール_TimeGetVal() { return kExtraHeal.cooldown(); }
std::optional<float> Mana::Is兵士スキル_錬金術師_人形生物_TimeGetVal() { return kHomunculi.cooldown(); }
std::optional<float> Mana::Is兵士スキル_聖女_蘇生_TimeGetVal() { return kRevival.cooldown(); }
std::optional<float> Mana::Is兵士スキル_黒錬金術士_未完成のエリクサー_TimeGetVal() { return kElixir.cooldown(); }
std::optional<float> Mana::Is兵士スキル_黒錬金術士_禁呪複製_TimeGetVal() { return kDuplication.cooldown(); }
std::optional<float> Mana::Is兵士スキル_魔法使い_ファイアー_TimeGetVal() { return kFireball.cooldown(); }
std::optional<float> Mana::Is兵士スキル_赤魔導士_メテオ_TimeGetVal() { return kMeteor.cooldown(); }
std::optional<float> Mana::Is兵士スキル_赤魔導士_古代メテオ_TimeGetVal() { return kAncientMeteor.cooldown(); }
std::optional<float> Mana::Is兵士スキル_天女_雷_TimeGetVal() { return kLightning.cooldown(); }
std::optional<float> Mana::Is兵士スキル_ドラゴンナイト_ドラゴンバースト_TimeGetVal() { return kDragonBurst.cooldown(); }
std::optional<float> Mana::Is兵士スキル_白銀の騎士_天命_TimeGetVal() { return kDecree.cooldown(); }

bool Mana::Is兵士スキル_黒錬金術士_禁呪複製(const My& my) {
  return isSoldier(my) && !my.isNotActiveFloor() && kDuplication.isReady();
}

void Mana::EffectAct_黒錬金術士_禁呪複製(My& my) {
  kDuplication.timer = 0;
  skillEffects().kinzyuHukusei.take().ActEffect(my, Random::range(kFewestCopies, kMostCopies + 1));
}

bool Mana::Is兵士スキル_黒魔術師_前線送り(const My& my) {
  // With a best floor of 50 the limit is 47, so floor 46 qualifies and floor 47 does not. Unlike
  // the duplication, this does not ask for a soldier's id.
  return my.currentFloorNum() < DataVIro81Wrapper::bestFloor_bfo0() - kFrontDistance && kToTheFront.isReady();
}

void Mana::EffectAct_黒魔術師_前線送り(My& my) {
  kToTheFront.timer = 0;
  skillEffects().zensenOkuri.take().ActEffect(my, SolSkill_ZensenOkuri::End::Departure);
  skillEffects().zensenOkuri.take().ActEffect(my, SolSkill_ZensenOkuri::End::Arrival);
}

bool Mana::Is兵士スキル_聖女_蘇生(const My& my) { return isSoldier(my) && kRevival.isReady(); }

// The three revivals differ only in their timer, their pool and the SoseiType they hand over.
void Mana::EffectAct_聖女_蘇生(My& my) {
  kRevival.timer = 0;
  skillEffects().sosei.take().ActEffect(my, SolSkill_Sosei::SoseiType::通常);
}

bool Mana::Is兵士スキル_錬金術師_人形生物(const My& my) { return isSoldier(my) && kHomunculi.isReady(); }

void Mana::EffectAct_錬金術師_人形生物(My& my) {
  kHomunculi.timer = 0;
  skillEffects().ningyouSeibutu.take().ActEffect(my, SolSkill_Sosei::SoseiType::人形生物);
}

bool Mana::Is兵士スキル_黒錬金術士_未完成のエリクサー(const My& my) { return isSoldier(my) && kElixir.isReady(); }

void Mana::EffectAct_黒錬金術士_未完成のエリクサー(My& my) {
  kElixir.timer = 0;
  skillEffects().miksndriNoErikusa.take().ActEffect(my, SolSkill_Sosei::SoseiType::未完成のエリクサー);
}

bool Mana::Is兵士スキル_シスター_ヒール() { return kHeal.isReady(); }

void Mana::EffectAct_シスター_ヒール(My& my) {
  kHeal.timer = 0;
  my.Kaihuku(kHealShare);
  if (my.IsSpriteRendererEnabled()) skillEffects().heel.takeOnto(my.object()).ActEffect(my);
}

bool Mana::Is兵士スキル_聖女_エキストラヒール() { return kExtraHeal.isReady(); }

void Mana::EffectAct_聖女_エキストラヒール(int floorIndex, const std::vector<My*>& units) {
  kExtraHeal.timer = 0;
  for (My* unit : units) unit->Kaihuku(kExtraHealShare);
  // One picture stands for the whole floor, so a single unit that is not drawn suppresses it,
  // though all have been healed. An empty list also passes all_of.
  if (std::ranges::all_of(units, &My::IsSpriteRendererEnabled)) skillEffects().extraHeel.take().ActEffect(floorIndex);
}

// An aimed attack is dealt by its picture, so with none free it stays ready and tries again.

bool Mana::Is兵士スキル_魔法使い_ファイアー() { return kFireball.isReady(); }

void Mana::EffectAct_魔法使い_ファイアー(Enemy& enemy) {
  // The picture must be taken before countShot, which sets the timer back: the other order would
  // use up a shot that has nothing to deal its damage.
  SolSkill_Hassyabutu* ball = skillEffects().hassyabutu1.take();
  if (!ball) return;
  countShot(kFireball, 攻撃回数_魔法使い_ファイアー, 連続攻撃回数_魔法使い_ファイアー, kProjectileOdds,
            {10, 100, 97, 98});
  ball->ActEffect(enemy, casterDamage(kFireball), SolSkill_Hassyabutu::HasshaType::ファイアボール);
}

bool Mana::Is兵士スキル_赤魔導士_メテオ() { return kMeteor.isReady(); }

void Mana::EffectAct_赤魔導士_メテオ(Enemy& enemy) {
  SolSkill_Hassyabutu* meteor = skillEffects().hassyabutu2.take();
  if (!meteor) return;
  countShot(kMeteor, 攻撃回数_赤魔導士_メテオ, 連続攻撃回数_赤魔導士_メテオ, kProjectileOdds, {19, 100, 95, 96});
  meteor->ActEffect(enemy, casterDamage(kMeteor), SolSkill_Hassyabutu::HasshaType::メテオ);
}

bool Mana::Is兵士スキル_赤魔導士_古代メテオ() { return kAncientMeteor.isReady(); }

void Mana::EffectAct_赤魔導士_古代メテオ(Enemy& enemy) {
  SolSkill_Hassyabutu* meteor = skillEffects().hassyabutu3.take();
  if (!meteor) return;
  countShot(kAncientMeteor, 攻撃回数_赤魔導士_古代メテオ, 連続攻撃回数_赤魔導士_古代メテオ, kProjectileOdds,
            {11, 70, 61, 62});
  // The damage is a share of this enemy's hit points, so the second parameter means something else
  // here than in casterDamage.
  meteor->ActEffect(enemy, shareOfHitPoints(enemy, kAncientMeteor.data().GetParameter2Double()),
                    SolSkill_Hassyabutu::HasshaType::古代メテオ);
}

bool Mana::Is兵士スキル_天女_雷() { return kLightning.isReady(); }

void Mana::EffectAct_天女_雷(Enemy& enemy) {
  SolSkill_Kaminari* bolt = skillEffects().kaminari.take();
  if (!bolt) return;
  countShot(kLightning, 攻撃回数_天女_雷, 連続攻撃回数_天女_雷, kStormOdds, {17, 90, 76, 77});
  bolt->ActEffect(enemy, kLightningScale, casterDamage(kLightning));
}

bool Mana::Is兵士スキル_ドラゴンナイト_ドラゴンバースト() { return kDragonBurst.isReady(); }

void Mana::EffectAct_ドラゴンナイト_ドラゴンバースト(int floorIndex) {
  // Counted before a picture is sought, the other way round from the aimed attacks: with none
  // free, the shot still counts and its time is spent.
  countShot(kDragonBurst, 攻撃回数_ドラゴンナイト_ドラゴンバースト, 連続攻撃回数_ドラゴンナイト_ドラゴンバースト,
            kStormOdds, kBurstPattern);
  if (auto* burst = skillEffects().dragonBurst.take()) burst->ActEffect(floorIndex);
}

bool Mana::Is兵士スキル_白銀の騎士_天命() { return kDecree.isReady(); }

void Mana::EffectAct_白銀の騎士_天命(int floorIndex) {
  countShot(kDecree, 攻撃回数_白銀の騎士_天命, 連続攻撃回数_白銀の騎士_天命, kStormOdds, kBurstPattern);
  if (auto* flash = skillEffects().senkou.take()) flash->ActEffect(floorIndex);
}

}  // namespace quarvel

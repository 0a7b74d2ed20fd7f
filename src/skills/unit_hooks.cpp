/*
 * Decides the skills that hang on a single unit or serve the whole army, and starts their
 * pictures. A hook fetches its table entry, mostly through `learnt` for the unit's own kind or
 * `inForce` for a fixed holder, and answers with a parameter, a plain yes or the outcome of
 * `rolls`. No roll is remembered, so the battle has to ask such a hook once for each event. The
 * EffectActs take their pictures from pools; where take() gives a pointer it is tested, and
 * without a picture that part is left out.
 */
#include <algorithm>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_table.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "skills/effects/skill_effects.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using SkillData = SolSkillDataMana::SkillData;

// The flash that goes with a skill's own picture.
constexpr float kStrikeFlashScale = 0.8f;

// The sword saint's strike comes with the first attack, with every 200th, and otherwise rarely.
constexpr int kSaintStrikePeriod = 200;
constexpr float kSaintStrikeChance = 0.01f;

constexpr float kCreatureHeight = 35;

// The unit's own entry of a skill; null unless its kind holds and has learnt it.
const SkillData* learnt(const My& my, SolSkillName name) {
  // A negative myID never reaches the table, and a kind without the skill may come back as null,
  // so callers need no check of their own.
  const SkillData* skill = my.myID >= 0 ? SolSkillDataMana::GetSolSkillData(my.myID, name) : nullptr;
  return skill && skill->isLearnt() ? skill : nullptr;
}

// A skill that serves the whole army; null unless it is in force.
const SkillData* inForce(int holder, SolSkillName name) {
  // Followed without a null check, so the holder has to be a kind that has this skill in the
  // table.
  const SkillData* skill = SolSkillDataMana::GetSolSkillData(holder, name);
  return skill->isInForce() ? skill : nullptr;
}

// Tries a skill's chance. No skill draws no number.
bool rolls(const SkillData* skill) { return skill && Random::value() < skill->GetParameter1Float(); }

float floatFactor(const SkillData* skill) { return skill ? skill->GetParameter1Float() : 1; }
double doubleFactor(const SkillData* skill) { return skill ? skill->GetParameter1Double() : 1; }

}  // namespace

double SoldierSkillMana::Is兵士スキル_錬金術士_ライフポション_GetVal() {
  return doubleFactor(inForce(SoldierID::i10錬金術士, ライフポション));
}

double SoldierSkillMana::Is兵士スキル_忍者_秘伝の述_GetVal() {
  return doubleFactor(inForce(SoldierID::i02忍者, 秘伝の述＿＿＿));
}

float SoldierSkillMana::Is兵士スキル_ドラゴンナイト_竜心臓_GetVal() {
  return floatFactor(inForce(SoldierID::i20ドラゴンナイト, 竜心臓＿＿＿＿));
}

float SoldierSkillMana::Is兵士スキル_魔剣士_ヘイスト_移動速度GetVal(const dataMyPrame& values) {
  // The kind comes from the values, not from a fixed holder. A negative id, or a kind without the
  // skill, gives the factor 1.
  const SkillData* haste = values.id >= 0 ? SolSkillDataMana::GetSolSkillData(values.id, ヘイスト＿＿＿) : nullptr;
  return floatFactor(haste);
}

float SoldierSkillMana::Is兵士スキル_魔剣士_ヘイスト_光の剣生成速度GetVal() {
  return SolSkillDataMana::GetSolSkillData(SoldierID::i16魔剣士, ヘイスト＿＿＿)->GetParameter2Float();
}

float SoldierSkillMana::Is兵士スキル_クルセイダー_パラディン訓練_GetVal() {
  return floatFactor(inForce(SoldierID::i14クルセイダー, パラディン訓練));
}

float SoldierSkillMana::Is兵士スキル_聖女_プリセンスナイトの育成_GetVal() {
  return floatFactor(inForce(SoldierID::i29聖女, プリンセス訓練));
}

float SoldierSkillMana::Is兵士スキル_汎用_訓練_GetVal(int soldierID) {
  float training = 1;
  if (soldierID == SoldierID::i12パラディン) training = Is兵士スキル_クルセイダー_パラディン訓練_GetVal();
  if (soldierID == SoldierID::i26プリンセスナイト) training = Is兵士スキル_聖女_プリセンスナイトの育成_GetVal();
  // The result divides the spawn interval, so the limit of 2 halves it at best: a factor of 2.5
  // counts as 2. One of 0.8 counts as 1, which keeps training from slowing a kind down.
  return std::clamp(training, 1.0f, 2.0f);
}

int SoldierSkillMana::Is兵士スキル_プリンセスナイト_天使の加護_GetVal(const My& my) {
  const SkillData* skill = learnt(my, 天使の加護＿＿);
  if (!skill) return 0;
  const float lives = skill->GetParameter1Float();
  const int sure = static_cast<int>(lives);
  // The fraction is the chance of one more life: 2.3 gives two for certain and a third in 30% of
  // calls.
  return Random::value() < lives - static_cast<float>(sure) ? sure + 1 : sure;
}

void SoldierSkillMana::EffectAct_プリンセスナイト_天使の加護(My& my) {
  skillEffects().tuikaLife.takeOnto(my.object()).ActEffect(my);
}

bool SoldierSkillMana::Is兵士スキル_テイマー_召喚(const My& my, CreateReason createReason) {
  // Units restored at the start of the game are turned down before the roll. Otherwise each launch
  // would give them another chance of a creature.
  if (createReason == CreateReason::ゲーム起動時の復元作成) return false;
  const auto creature = SolSkill_Teima::creatureOf(my.myID);
  return creature && rolls(learnt(my, creature->skill));
}

void SoldierSkillMana::EffectAct_テイマー_召喚(My& my) { skillEffects().teima.take().ActEffect(my, kCreatureHeight); }

bool SoldierSkillMana::Is兵士スキル_黒騎士_影の力(const My& my) { return rolls(learnt(my, 変身＿影の力＿)); }

void SoldierSkillMana::EffectAct_黒騎士_影の力(My& my) {
  skillEffects().hensinKagenoKisi.takeOnto(my.object()).ActEffect(my);
}

bool SoldierSkillMana::Is兵士スキル_プリンセスナイト_真の姿(const My& my) { return rolls(learnt(my, 変身＿真の姿＿)); }

void SoldierSkillMana::EffectAct_プリンセスナイト_真の姿(My& my) {
  skillEffects().hensinTensi.takeOnto(my.object()).ActEffect(my);
}

bool SoldierSkillMana::Is兵士スキル_魔闘士_戦神(const My& my) { return rolls(learnt(my, 変身＿戦神＿＿)); }

void SoldierSkillMana::EffectAct_魔闘士_戦神(My& my) {
  skillEffects().hensinSenzin.takeOnto(my.object()).ActEffect(my);
}

std::optional<float> SoldierSkillMana::Is兵士スキル_汎用_突撃_GetVal(const My& my) {
  const SkillData* skill = learnt(my, 突撃＿＿＿＿＿);
  // None rather than a factor of 1, so the caller can tell a charge from an ordinary walk.
  return skill ? std::optional(skill->GetParameter1Float()) : std::nullopt;
}

bool SoldierSkillMana::Is兵士スキル_パラディン_ホーリーランス(const My& my) { return learnt(my, ホーリランス＿); }

void SoldierSkillMana::EffectAct_パラディン_ホーリーランス(My& my, Enemy& enemy) {
  SolSkill_HolyLance* lance = enemy.IsSpriteRendererEnabled() ? skillEffects().holyLance.take() : nullptr;
  // The attack has to happen with or without a picture. If the enemy is not drawn, or no lance is
  // free, ActAttack carries it out at once.
  if (!lance) return SolSkill_HolyLance::ActAttack(my, EnemySlot::of(enemy));
  lance->ActEffect(my, enemy);
  const float x = enemy.object().localPosition().x + Random::range(-4.0f, 4.0f);
  // Aims at half the enemy's height: with the floor at 100 and `h` at 40 the centre is 120, and
  // the scatter puts the flash between 116 and 124.
  const float y = EnemyFloorManager::GetFloorY(enemy.currentFloorIndex) + enemy.h / 2 + Random::range(-4.0f, 4.0f);
  EffectAct_汎用_クリティカル({x, y}, kStrikeFlashScale);
}

bool SoldierSkillMana::Is兵士スキル_白銀の騎士_神速(const My& my) { return rolls(learnt(my, 神速＿＿＿＿＿)); }

void SoldierSkillMana::EffectAct_白銀の騎士_神速(My& my, Vec2 nextPos, Enemy& enemy) {
  // The last effect is handed over as a function for the dash to call when it ends; it does not
  // run here.
  skillEffects().sinsokuDash.take().ActEffect(my, nextPos, enemy, EffectAct_白銀の騎士_神速_LastEffect);
}

bool SoldierSkillMana::Is兵士スキル_侍_つばめがえし(const My& my) { return rolls(learnt(my, つばめがし＿＿)); }

void SoldierSkillMana::EffectAct_侍_つばめがえし(My& my, Vec2 nextPos, Enemy& enemy) {
  skillEffects().tubameGaesiDash.take().ActEffect(my, nextPos, enemy, EffectAct_侍_つばめがえし_LastEffect);
}

void SoldierSkillMana::EffectAct_侍_つばめがえし_LastEffect(My& my, Enemy& enemy) {
  SolSkill_TubameGaesi_Attack& cut = skillEffects().tubameGaesiAttack.take();
  cut.ActEffect(my, enemy, 90, 5, Color::white());
  const float turn = Random::range(27.0f, 33.0f);
  const float alpha = Random::range(0.8f, 1.0f);
  const float scale = Random::range(0.8f, 1.0f);
  // The blood goes 5 above the cut, whose position is read here, so the cut has to be started
  // first.
  skillEffects().blood.take().ActEffect(cut.object().localPosition() + Vec2(0, 5), turn, my.muki != 1, alpha, scale);
  EffectAct_汎用_クリティカル(my, enemy, kStrikeFlashScale);
}

void SoldierSkillMana::EffectAct_白銀の騎士_神速_LastEffect(My& my, Enemy& enemy) {
  skillEffects().sinsokuAttack.take().ActEffect(my);
  EffectAct_汎用_クリティカル(my, enemy, kStrikeFlashScale);
}

bool SoldierSkillMana::Is兵士スキル_クルセイダー_聖騎士の加護() {
  // Asked of the holder kind and not of the attacker, so the attack of any unit can set it off
  // while the skill is in force.
  return rolls(inForce(SoldierID::i14クルセイダー, 聖騎士加護＿＿));
}

void SoldierSkillMana::EffectAct_クルセイダー_聖騎士の加護(My& my) {
  if (!my.IsSpriteRendererEnabled()) return;
  if (auto* glow = skillEffects().seikisiNoKago.take()) glow->ActEffect(my);
}

bool SoldierSkillMana::Is兵士スキル_ローグ_クリティカル(const My& my) { return rolls(learnt(my, クリティカル＿)); }

void SoldierSkillMana::EffectAct_ローグ_クリティカル(My& my, Enemy& enemy) {
  // The flash is the whole picture here, hence the full scale and not kStrikeFlashScale.
  EffectAct_汎用_クリティカル(my, enemy, 1);
}

bool SoldierSkillMana::Is兵士スキル_剣聖_剣聖の一撃(const My& my, int attackCount) {
  // `attackCount` is 0 for the first attack, which is settled without a draw. After that, attacks
  // 200, 400 and so on always strike, and the 199 between them about twice on average by chance.
  return learnt(my, 剣聖の一撃＿＿) &&
         (attackCount == 0 || Random::value() < kSaintStrikeChance || attackCount % kSaintStrikePeriod == 0);
}

void SoldierSkillMana::EffectAct_剣聖_剣聖の一撃(My& my, Enemy& enemy) {
  if (!enemy.IsSpriteRendererEnabled()) return;
  skillEffects().kenseiNoItigeki.take().ActEffect(my, enemy);
  EffectAct_汎用_クリティカル(my, enemy, kStrikeFlashScale);
}

bool SoldierSkillMana::Is兵士スキル_忍者_影ぬい(const My& my) { return learnt(my, 影ぬい＿＿＿＿); }

void SoldierSkillMana::EffectAct_忍者_影ぬい(My& my, Enemy& enemy) {
  if (!enemy.IsSpriteRendererEnabled()) return;
  // Shares the pool of the swallow cut, but in black and tilted by 55 or -55 depending on `muki`.
  skillEffects().tubameGaesiAttack.take().ActEffect(my, enemy, my.muki == 1 ? 55 : -55, 15, Color::black());
  EffectAct_汎用_クリティカル(my, enemy, kStrikeFlashScale, Color::grey(0.2f));
}

float SoldierSkillMana::Is兵士スキル_将軍_指揮_GetVal() {
  return floatFactor(inForce(SoldierID::i23将軍, 指揮＿＿＿＿＿));
}

float SoldierSkillMana::Is兵士スキル_汎用_不動_GetVal(const My& my) {
  const SkillData* skill = learnt(my, 不動＿＿＿＿＿);
  // Here 0 and not 1 is neutral, because the value is added to the divisor of a knock-back.
  return skill ? skill->GetParameter1Float() : 0;
}

void SoldierSkillMana::EffectAct_魔闘士_戦神_自爆(My& my, Enemy& enemy) {
  skillEffects().senzinZibaku.take().ActEffect(my, enemy);
  EffectAct_汎用_クリティカル(my, enemy, kStrikeFlashScale);
}

bool SoldierSkillMana::Is兵士スキル_黒魔術師_デバフ() { return inForce(SoldierID::i24黒魔道士, 黒魔法＿＿＿＿); }

void SoldierSkillMana::EffectAct_黒魔術師_デバフ(Enemy& enemy) {
  if (!enemy.IsSpriteRendererEnabled()) return;
  if (auto* mark = skillEffects().debahu.take()) mark->ActEffect(enemy);
}

bool SoldierSkillMana::Is兵士スキル_天女_天の光() { return inForce(SoldierID::i19天女, 天の光＿＿＿＿); }

void SoldierSkillMana::EffectAct_汎用_クリティカル(const My& my, const Enemy& enemy, float scale,
                                                   std::optional<Color> srColor) {
  // Checked here so that callers need not. The other overload has no enemy to ask, so its caller
  // must decide whether the place is worth a flash.
  if (!enemy.IsSpriteRendererEnabled()) return;
  if (auto* flash = skillEffects().critical.take()) flash->ActEffect(my, enemy, scale, srColor);
}

void SoldierSkillMana::EffectAct_汎用_クリティカル(Vec2 pos, float scale) {
  if (auto* flash = skillEffects().critical.take()) flash->ActEffect(pos, scale);
}

void SoldierSkillMana::EffectAct_汎用_爆発(Vec2 pos, float scale, ExplosionLook spsType, float timeMax) {
  if (auto* explosion = skillEffects().bakuhatu.take()) explosion->ActEffect(pos, scale, spsType, timeMax);
}

void SoldierSkillMana::EffectAct_テイマー_召喚_開始エフェクト(Vec2 pos, float scale) {
  skillEffects().teimaStartEffect.take().ActEffect(pos, scale);
}

SolSkill_HikarinoKen& SoldierSkillMana::EffectAct_魔剣士_光の剣(My& my, int createCount) {
  SolSkill_HikarinoKen& sword = skillEffects().hikarinoKen.take();
  sword.ActEffect(my, createCount);
  return sword;
}

}  // namespace quarvel

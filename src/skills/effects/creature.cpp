/*
 * A summoned creature goes through phases that update picks from its clock and its remaining
 * bites: it waits unseen, grows, runs from floor to floor and hops away. ActEffect sets all of
 * this up from the skill's parameters. While it runs, each update moves it, fades it near the ends
 * of the floor, changes floor if need be and then looks for one enemy to bite.
 */
#include "skills/effects/creature.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "foundation/ids.h"
#include "foundation/numbers/easing.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

constexpr SolSkill_Teima::Creature kCreatures[] = {
    {SoldierID::i06ビーストテイマー, SolSkillName::召喚＿獣＿＿＿, 0},
    {SoldierID::i18デビルテイマー, SolSkillName::召喚＿悪＿＿＿, 1},
    {SoldierID::i28ドラゴンテイマー, SolSkillName::召喚＿竜＿＿＿, 2},
};

constexpr float kWaitTime = 0.3f;
constexpr float kGrowTime = 0.3f;
constexpr float kCircleScale = 2;
constexpr float kTopSpeed = 500;
// It turns a little beyond the stairs.
constexpr float kFloorEndX = 148.35f;
// The shares of a floor over which it fades in and out.
constexpr float kFadeInShare = 0.12f;
constexpr float kFadeOutShare = 0.18f;
constexpr float kReach = 1.1f;  // of a unit's
constexpr float kShadowAlpha = 0.7f;

}  // namespace

std::optional<SolSkill_Teima::Creature> SolSkill_Teima::creatureOf(int soldierID) {
  const auto* found = std::ranges::find(kCreatures, soldierID, &Creature::tamer);
  return found == std::end(kCreatures) ? std::nullopt : std::optional(*found);
}

void SolSkill_Teima::ActEffect(const My& unit, float height) {
  const auto creature = creatureOf(unit.myID);
  if (!creature) return logError("エラー");
  const auto* skill = SolSkillDataMana::GetSolSkillData(creature->tamer, creature->skill);
  attackLeftCount = skill->GetParameter2Int();
  atkDamageWariai = skill->GetParameter3Double();
  attackEndEnemyId = -1;

  // The clock starts below zero, so the wait ends when it crosses 0 and the run begins after 0.6
  // seconds in all.
  time0 = -kWaitTime;
  time = kaidanEndTime = isDeadTime = 0;
  // A random phase keeps creatures that are summoned together from bobbing in step.
  animationTime = randomTurn();
  floorIndex = unit.currentFloorIndex;
  plusY = height;
  const Vec2 position(unit.object().localPosition().x, EnemyFloorManager::GetFloorY(floorIndex) + plusY);
  object().setLocalPosition(position);
  sr->setSprite(sps[creature->picture]);
  sr2->setSprite(sr->sprite());
  show(0, 1);
  StartObj();
  if (unit.IsSpriteRendererEnabled()) SoldierSkillMana::EffectAct_テイマー_召喚_開始エフェクト(position, kCircleScale);
}

void SolSkill_Teima::update() {
  const float dt = Time::deltaTime();
  time0 += dt;
  if (time0 < 0) return;
  if (time0 <= kGrowTime) return show(QOREase::Evaluate(Ease::OutBack, time0, kGrowTime), 1);
  // The bites are checked after the growth, so a creature with none left still appears in full
  // before it hops away.
  if (attackLeftCount <= 0) return hopAway(dt);
  run(dt);
}

void SolSkill_Teima::run(float dt) {
  time += dt;
  animationTime += dt;
  kaidanEndTime += dt;
  // It gathers speed after its start, and again on each floor.
  const float speed =
      std::min(kaidanEndTime / 0.45f + 0.5f, 1.0f) * kTopSpeed * std::min(time * time + 2.2f * time, 1.0f);
  const auto muki = static_cast<float>(walkDirection(floorIndex));
  float x = object().localPosition().x + dt * speed * muki;

  // Multiplying by muki measures the way in the walking direction, so 0 is the entry and 1 the
  // exit on either kind of floor. With muki 1, an x of -74.175 gives 0.25.
  const float covered = (x * muki + kFloorEndX) / (2 * kFloorEndX);
  if (covered <= kFadeInShare) {
    const float presence = std::max(covered / kFadeInShare, 0.0f);
    show(presence, presence);
  } else if (covered >= 1 - kFadeOutShare) {
    const float gone = std::min((covered - (1 - kFadeOutShare)) / kFadeOutShare, 1.0f);
    show(1.2f - gone * gone, 1 - gone);
  } else {
    show(1, 1);
  }

  if (x * muki >= kFloorEndX) {
    // The floor index is already past the open floors when climb fails, so nothing below may use
    // it.
    if (!climb()) return ReturnObj();
    // Here muki still belongs to the floor just left, so the creature enters the next one at the
    // same end.
    x = kFloorEndX * muki;
  }
  object().setLocalPosition({x, flightY()});
  bite(x);
}

bool SolSkill_Teima::climb() {
  kaidanEndTime = 0;
  return ++floorIndex < EnemyFloorManager::ActiveFloorNumMax.GetValue();
}

void SolSkill_Teima::bite(float x) {
  for (const Ref<Enemy>& enemy : MyManager::GetEnemys(floorIndex)) {
    // Ids must rise from bite to bite: after enemy 7, enemy 5 is let past and enemy 8 can be
    // bitten. This also stops a second bite on the same enemy while the two overlap.
    if (!Enemy::Isダメージ受付中(enemy.get()) || enemy->GetEnemyId() <= attackEndEnemyId) continue;
    if (std::abs(x - enemy->tempAttackX) >= kReach * enemy->tempAttackW05) continue;
    attackEndEnemyId = enemy->GetEnemyId();
    --attackLeftCount;
    // With less than 2 hit points the enemy uses up a bite but takes no damage, because
    // shareOfHitPoints gives at least 1.
    if (enemy->hp >= 2) {
      enemy->ActDamage(shareOfHitPoints(*enemy, atkDamageWariai), DamageAveMana::DamageType::スキル単体攻撃);
    }
    return;
  }
}

void SolSkill_Teima::hopAway(float dt) {
  isDeadTime += dt;
  const float a = 4 * isDeadTime;
  // It swells to about 1.26 after 0.1 seconds and reaches 0 after about 0.32, which ends the
  // effect.
  const float scale = 1 + 1.2f * a - 1.3f * a * a - a * a * a / 5;
  if (scale <= 0) return ReturnObj();
  object().setLocalScale(scale);
  object().setLocalY(flightY() + 85 * isDeadTime - 300 * isDeadTime * isDeadTime);
}

void SolSkill_Teima::show(float scale, float alpha) {
  object().setLocalScale(scale);
  sr->flipX = sr2->flipX = walkDirection(floorIndex) < 0;
  sr->color.a = alpha;
  sr2->color.a = alpha * kShadowAlpha;
}

float SolSkill_Teima::flightY() const {
  return EnemyFloorManager::GetFloorY(floorIndex) + plusY + 3 * std::sin(20 * animationTime);
}

}  // namespace quarvel

/*
 * ActEffect hides the unit and plays a streak at the target. Once the arrival frame is due, the
 * unit is shown again at the target and the strike callback draws the blow. That callback also
 * marks the arrival as pending, so it must not be null.
 */
#include "skills/effects/dashes.h"

#include "battle/enemies/enemy.h"
#include "battle/units/unit.h"

namespace quarvel {
namespace {

void setDashing(My& unit, bool dashing) {
  unit.isSkillWarping_SolSkillFlag = dashing;
  unit.isDisableSpriteRenderer_Skill = dashing;
  unit.SetDisableSpriteRenderer();
}

}  // namespace

void Dash::ActEffect(My& unit, Vec2 target, Enemy& foe, Strike strike) {
  setDashing(unit, true);
  my = UnitLife(unit);
  enemy = &foe;
  nextPos = target;
  moveComp = strike;
  place(target, static_cast<float>(unit.muki));
  play(0.22f);
  fade();
}

void Dash::update() {
  const int index = advance();
  if (index >= arrivalFrame_ && moveComp) arrive(std::exchange(moveComp, nullptr));
  show(index);
  fade();
}

void Dash::arrive(Strike strike) const {
  My* unit = my.get();
  // The unit may have begun another life or lost its dashing flag meanwhile; it is then left where
  // it is.
  if (!unit || !unit->isSkillWarping_SolSkillFlag) return;
  setDashing(*unit, false);
  unit->object().setLocalPosition(nextPos);
  // A foe that is gone or hidden costs only the blow; the unit has arrived all the same.
  if (enemy && enemy->IsSpriteRendererEnabled()) strike(*unit, *enemy);
}

void SolSkill_TubameGaesi_Dash::place(Vec2 target, float facing) {
  object().setLocalPosition(target + Vec2(-35 * facing, 4));
  sr->flipX = facing > 0;
}

void SolSkill_Sinsoku_Dash::place(Vec2 target, float facing) {
  object().setLocalPosition(target + Vec2(-52 * facing, 8));
  object().setLocalScale({facing, 0.9f});
}

}  // namespace quarvel

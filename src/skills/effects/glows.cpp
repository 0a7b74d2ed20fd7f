/*
 * Each picture works out its place, and showAt starts the clock that update runs until the time is
 * up. The subclasses differ mainly in how they animate in between.
 */
#include "skills/effects/glows.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit.h"
#include "engine/frame_time.h"
#include "foundation/numbers/easing.h"

namespace quarvel {

void Glow::showAt(Vec2 position, float seconds) {
  time = 0;
  timeMax = seconds;
  object().setLocalPosition(position);
  StartObj();
  // The first picture is drawn at once, so a subclass must set the fields that its animate reads
  // before it calls showAt.
  animate(0);
}

void Glow::update() {
  time += Time::deltaTime();
  if (time >= timeMax) return ReturnObj();
  animate(time / timeMax);
}

void SolSkill_Debahu::ActEffect(const Enemy& enemy) {
  // The minimum holds up to an h of 99; an h of 110 gives 60.
  const float height = std::max(enemy.h / 2.2f + 10, 55.0f);
  showAt({enemy.object().localPosition().x, EnemyFloorManager::GetFloorY(enemy.currentFloorIndex) + height}, 3);
}

void SolSkill_SeikisiNoKago::ActEffect(const My& unit) {
  const Vec2 position = unit.object().localPosition() + Vec2(-10 * unit.muki, My::h * 0.5f);
  rtime = randomTurn();
  firstY_ = position.y;
  sr1->flipX = sr2->flipX = unit.muki == 1;
  showAt(position, 0.2f);
}

void SolSkill_SeikisiNoKago::animate(float progress) {
  rtime += Time::deltaTime();
  object().setLocalY(firstY_ + 8 * QOREase::Evaluate(Ease::InCubic, progress, 1));
  // InBack first dips below 0, so the shield swells a little before it shrinks to nothing.
  object().setLocalScale(1 - QOREase::Evaluate(Ease::InBack, progress, 1));
  object().setRotation(6 * std::sin(rtime * 122) + 12);
  sr2->color.a = progress;
}

void SolSkill_Heel::ActEffect(My& unit) {
  my = UnitLife(unit);
  showAt({0, My::h * 0.5f}, 1);
}

void SolSkill_Heel::animate(float /*progress*/) {
  if (!my.get()) ReturnObj();
}

void SolSkill_ExtraHeel::ActEffect(int floor) { showAt({0, EnemyFloorManager::GetFloorY(floor)}, 2); }

void SolSkill_TeimaStartEffect::ActEffect(Vec2 position, float size) {
  scale = size;
  showAt(position, 0.8f);
}

// It shrinks away over the last fifth.
void SolSkill_TeimaStartEffect::animate(float progress) {
  // With a size of 2, progress 0.9 gives a scale of 1.
  object().setLocalScale(clamp01((1 - progress) / 0.2f) * scale);
}

}  // namespace quarvel

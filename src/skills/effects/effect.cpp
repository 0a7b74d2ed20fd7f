/*
 * These are the shared parts of the skill effects: handles that stay valid across pooling, damage
 * sums and two sprite players. StripEffect turns elapsed time into a frame index and ends itself
 * when the index runs past the list, while SpriteLoop wraps round.
 */
#include "skills/effects/effect.h"

#include <cmath>

#include "battle/enemies/enemy.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "skills/skill_table.h"

namespace quarvel {

UnitLife::UnitLife(My& unit) : unit_(&unit), myHash(unit.GetHashCode()) {}

// The pool reuses unit objects, so the pointer alone proves nothing; the hash taken at the start
// tells one life from the next.
My* UnitLife::get() const { return unit_ && unit_->GetHashCode() == myHash ? unit_.get() : nullptr; }

EnemySlot EnemySlot::of(const Enemy& enemy) { return {enemy.currentFloorIndex, enemy.enemyOrderIndex}; }

Enemy* EnemySlot::target() const {
  Enemy* enemy = MyManager::GetEnemy(floorIndex, orderIndex);
  return Enemy::Isダメージ受付中(enemy) ? enemy : nullptr;
}

BigDoubleQOR kindAttack(int soldierID, double factor) {
  return MyManager::GetSolParame(soldierID).atk.getKakeru(factor);
}

BigDoubleQOR shareOfHitPoints(const Enemy& enemy, double share) {
  // With 100 hit points and a share of 0.3 this is 29; with 2 it would be -0.4, and the floor of 1
  // applies.
  const BigDoubleQOR damage = enemy.hp.getKakeru(share).mainasu(1);
  return damage >= 1 ? damage : BigDoubleQOR(1);
}

void applyAngelBonus(BigDoubleQOR& damage, int floorIndex) {
  if (MyManager::myFloor_変身プリセンスナイト.contains(floorIndex)) {
    damage.kakeru(SolSkillDataMana::SkillData::変身プリセンスナイト攻撃力倍率);
  }
}

bool strikeEarnsWarp(Enemy& enemy, BigDoubleQOR damage, std::optional<int> floorIndex) {
  if (floorIndex) applyAngelBonus(damage, *floorIndex);
  const bool killed = enemy.ActDamage(damage, DamageAveMana::DamageType::スキル単体攻撃);
  return killed && enemy.isFloorBoss && Random::value() < MyManager::item42Wapu;
}

float randomTurn() { return Random::value() * 999; }

void StripEffect::play(float seconds) {
  time = 0;
  timeMax = seconds;
  // No frame has this index, so show(0) sets the sprite even if the last life ended on frame 0.
  tempIndex = -1;
  show(0);
  StartObj();
}

int StripEffect::advance() {
  time += Time::deltaTime();
  // With 8 frames over 0.4 seconds, 0.1 seconds gives index 2 and 0.4 gives 8, which show takes as
  // the end.
  return static_cast<int>(progress() * static_cast<float>(sps.size()));
}

void StripEffect::show(int index) {
  if (index >= std::ssize(sps)) return ReturnObj();
  if (std::exchange(tempIndex, index) == index) return;
  sr->setSprite(sps[index]);
  onFrame(index);
}

void SpriteLoop::onEnable() {
  position_ = 0;
  // The list must not be empty, here or in update.
  renderer_.setSprite(frames_.front());
}

void SpriteLoop::update() {
  position_ = std::fmod(position_ + Time::deltaTime() * kFramesPerSecond, static_cast<float>(frames_.size()));
  const Sprite* due = frames_[static_cast<std::size_t>(position_)];
  if (due != renderer_.sprite()) renderer_.setSprite(due);
}

}  // namespace quarvel

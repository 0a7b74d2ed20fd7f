// How the enemy slots of the open floors are filled and refilled.

#include "battle/effects/drop_icon.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

constexpr float kRespawnSeconds = 4.5f;
constexpr int kFirstFillFloors = 50;
constexpr int kFillFloorsPerFrame = 40;

// The x of each slot by the floor's enemy count, counted in the walking direction.
constexpr float setPos[FloorInfo::kMaxEnemies][FloorInfo::kMaxEnemies] = {
    {90}, {0, 90}, {-50, 20, 90}, {-75, -20, 35, 90}, {-90, -45, 0, 45, 90}};
// An enemy rises out of the floor.
constexpr float kSpawnDepth = 10;

// By slot.
constexpr double kHpFactors[] = {1, 1.08, 1.14, 1.22, 1.35};
constexpr double kAttackFactors[] = {1, 1.02, 1.06, 1.1, 1.2};
// For a boss with red chests.
constexpr double kCarrierHpFactor = 1.3;
// Multiplied with the slot's factor: a carrier in slot 4 has 1.2 * 1.15 = 1.38 times the attack.
constexpr double kCarrierAttackFactor = 1.15;

constexpr int kFirstChestMonsterFloor = 25;

Vec2 slotPosition(int floorIndex, int slot) {
  // The row depends on the enemy count, which must be 1 to 5. Each row ends in 90, so the boss
  // stands at the same spot however many enemies walk before it.
  const float x = setPos[FloorMana::FloorInfos[floorIndex].enemyTimes - 1][slot];
  return {x * static_cast<float>(walkDirection(floorIndex)), EnemyFloorManager::GetFloorY(floorIndex) - kSpawnDepth};
}

// The part of the respawn time that a slot is let off. The first two floors refill quickly, for the beginner.
float respawnHeadStart(int floorIndex) {
  // Measured against 4.5 s, the wait is 1.5 to 1.7 s on index 0, 2.9 to 3.3 s on index 1 and 4 to
  // 4.5 s higher up.
  if (floorIndex == 0) return Random::range(2.8f, 3.0f);
  if (floorIndex == 1) return Random::range(1.2f, 1.6f);
  return Random::range(0.0f, 0.5f);
}

// The x of chest `index` of `count` behind a boss that faces right.
float chestX(int index, int count) {
  // The integer division is part of the layout. One chest lies at -26, two at -5 and -26, three at
  // -6, -25 and -44.
  const int spacing = 37 - 6 * count;
  const int first = spacing / 2 * (count - 1) + count - 27;
  return static_cast<float>(count == 2 ? first + 8 - index * 21 : first - index * spacing);
}

}  // namespace

Vec2 EnemyFloorManager::getEnemyFirstPos(int floor) { return slotPosition(floor, 0); }

void EnemyFloorManager::sweep() {
  switch (isCreateRunFirst) {
    case isCreateRunFirstTy::起動時:
      // Set before the task starts, so that later sweeps wait for it instead of starting a second
      // fill, and so that the task's own final state is not overwritten.
      isCreateRunFirst = isCreateRunFirstTy::起動時生成処理中;
      spawn(*this, fillForTheFirstTime());
      break;
    case isCreateRunFirstTy::起動時生成処理中:
      break;
    case isCreateRunFirstTy::生成完了:
      for (int i = ActiveFloorNumMin.GetValue(); i < ActiveFloorNumMax.GetValue(); ++i) refill(i);
      // Cleared only after the loop, because every floor is credited with the same elapsed time.
      seisanTime = 0;
      break;
  }
}

// From the top down and over many frames, since it may make 12,500 enemies.
Task<> EnemyFloorManager::fillForTheFirstTime() {
  int floorsLeftInFrame = kFirstFillFloors;
  // The upper bound is read once. Floors that open during the fill are left to the first regular
  // sweep.
  for (int i = ActiveFloorNumMax.GetValue() - 1; i >= ActiveFloorNumMin.GetValue(); --i) {
    // A game reset may have closed the floor meanwhile.
    if (i < ActiveFloorNumMax.GetValue()) refill(i);
    // With 120 open floors the frames take 50, 40 and 30.
    if (--floorsLeftInFrame == 0) {
      floorsLeftInFrame = kFillFloorsPerFrame;
      co_await nextFrame();
    }
  }
  seisanTime = 0;
  isCreateRunFirst = isCreateRunFirstTy::生成完了;
}

// Credits the time since the last pass to each slot: an occupied one heals, a free one comes
// closer to its respawn. A free slot at 4.42 s that gets 0.2 s passes 4.5 s and is filled.
void EnemyFloorManager::refill(int floorIndex) {
  FloorInfo& floor = FloorMana::FloorInfos[floorIndex];
  for (int slot = 0; slot < floor.enemyTimes; ++slot) {
    if (Enemy* enemy = floor.occupant(slot)) {
      enemy->kaihukuTimeFunc(item20KaihukuDeley * seisanTime);
      continue;
    }
    floor.enemyCreateTime[slot] += seisanTime;
    if (floor.enemyCreateTime[slot] >= kRespawnSeconds) makeEnemy(floorIndex, slot, floor.deadCount == 0);
  }
}

void EnemyFloorManager::makeEnemy(int floorIndex, int enemyOrderIndex, bool firstMake) {
  FloorInfo& floor = FloorMana::FloorInfos[floorIndex];
  // The head start for the next respawn is stored now, and stays unchanged until the slot is free
  // again.
  floor.enemyCreateTime[enemyOrderIndex] = respawnHeadStart(floorIndex);
  DataVIro81Wrapper::敵作成_gei18(DataVIro81Wrapper::敵作成_gei18() + 1);

  Enemy& enemy = takeEnemyObject();
  enemy.object().setLocalPosition(slotPosition(floorIndex, enemyOrderIndex));
  Enemy::Spawn spawn;
  spawn.floorIndex = floorIndex;
  spawn.orderIndex = enemyOrderIndex;
  spawn.isFloorBoss = floor.isBossSlot(enemyOrderIndex);
  if (spawn.isFloorBoss) showDrops(enemy, spawn);
  // Must follow `showDrops`, which sets the chest count that makes a boss a stronger carrier.
  setStrength(spawn);
  // With item18 at 0 the threshold is 0.0025, at 1 it is 0.02. Floors below index 25 and fifth
  // floors never have a chest monster.
  spawn.isTakarabakoMonster = Random::value() < item18TakarabakoMonsterRitu * 0.0175f + 0.0025f &&
                              floorIndex >= kFirstChestMonsterFloor && !isFifthFloor(floorIndex);

  const bool cursed = enemyOrderIndex == 0 && SoldierSkillMana::Is兵士スキル_黒魔術師_デバフ();
  if (cursed) {
    const double factor =
        SolSkillDataMana::GetSolSkillData(SoldierID::i24黒魔道士, SolSkillName::黒魔法＿＿＿＿)->GetParameter1Double(0);
    spawn.hp.kakeru(factor);
    spawn.atk.kakeru(factor);
  }

  // Enemies are there at once when a run begins, and quick on a floor that nobody has fought on yet.
  spawn.growSpeed = startTime < 3 ? 12 : firstMake ? 6 : 1;
  // The object may be a reused one, so everything in `spawn`, the curse included, must be settled
  // before this call.
  enemy.ReInit(spawn);
  if (skillOugonka) enemy.skillOugonkaOn();
  // Both entries are needed: `occupant` returns the enemy only while the flag is set, and `refill`
  // would otherwise fill the slot again.
  floor.enemyObjC[enemyOrderIndex] = &enemy;
  floor.enemyObjOn[enemyOrderIndex] = true;
  if (cursed) SoldierSkillMana::EffectAct_黒魔術師_デバフ(enemy);
}

Enemy& EnemyFloorManager::takeEnemyObject() {
  if (spares_.empty()) return PEneC.instantiate(*enemyObjLayer);
  Enemy& spare = *spares_.back();
  spares_.pop_back();
  return spare;
}

// Each enemy must be handed back just once per use; a second entry in the spares would put one
// object into two slots.
void EnemyFloorManager::takeBack(Enemy& enemy) {
  Ref<Enemy>& slot = FloorMana::FloorInfos[enemy.currentFloorIndex].enemyObjC[enemy.enemyOrderIndex];
  // The slot is freed before the object comes back, so a successor may already stand in it. Its
  // reference must then be kept.
  if (slot == &enemy) slot = nullptr;
  spares_.push_back(&enemy);
}

// Besides hanging the icons on the boss, this records the chest counts in `spawn`, so it has to
// run before `spawn` is used.
void EnemyFloorManager::showDrops(Enemy& enemy, Enemy::Spawn& spawn) const {
  const auto facing = static_cast<float>(-walkDirection(spawn.floorIndex));
  spawn.getItemTimes = redChestsOf(spawn.floorIndex);
  for (int i = 0; i < spawn.getItemTimes; ++i) {
    PDropItem.instantiate(enemy.object()).setLocalPosition({facing * chestX(i, spawn.getItemTimes), 0});
  }
  if (carriesGoldChest(spawn.floorIndex)) {
    spawn.getGoldItemTimes = 1;
    PDropGoldItem.instantiate(enemy.object()).setLocalPosition({facing * -26, 0});
  }
  if (carriesCrystal(spawn.floorIndex)) {
    DropItemAnim& crystal = dropItemsolSkillAoiP.instantiate(enemy.object());
    crystal.SetTime2Max(0.32f);
    crystal.SetMaxJumpY(5);
    crystal.object().setLocalScale(1.2f);
    crystal.object().setLocalPosition({facing * -16, 12});
  }
}

void EnemyFloorManager::setStrength(Enemy::Spawn& spawn) const {
  double hpFactor = kHpFactors[spawn.orderIndex];
  double attackFactor = kAttackFactors[spawn.orderIndex];
  if (spawn.getItemTimes > 0) {
    hpFactor *= kCarrierHpFactor;
    attackFactor *= kCarrierAttackFactor;
  }
  hpFactor *= item27EnemyHpDown;
  // The best floor is a count, so the highest floor reached is left out: with a best of 50,
  // indexes 0 to 48 get the factor and 49 does not.
  if (spawn.floorIndex < DataVIro81Wrapper::bestFloor_bfo0() - 1) hpFactor *= item65_先人の書;

  const FloorInfo& floor = FloorMana::FloorInfos[spawn.floorIndex];
  spawn.hp = floor.baseHp().kakeru(floor.dataFloorBaseHpSc).kakeru(hpFactor);
  spawn.atk = floor.baseAttack().kakeru(floor.dataFloorBaseAtkSc).kakeru(attackFactor * item28EnemyATKDown);
}

}  // namespace quarvel

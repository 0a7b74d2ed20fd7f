/*
 * Builds a battle that stays full for as long as a benchmark needs it. The constructor brings a
 * new game to the wanted height with script commands, calls collectEverything(), seals the lower
 * floors if asked and warms up through play(), which calls sustain() ahead of each frame.
 * sustain() fills the unit pool through reinforce() and clears the boss's slot on the top floor,
 * so the load holds steady.
 */
#include "bench/heavy_battle.h"

#include <fmt/format.h>

#include <tuple>

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/items/item_table.h"
#include "economy/upgrades/hero_skills.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

constexpr int kEndlessLevel = 50;  // For what has no highest level.
constexpr int kFloorsInView = 5;
constexpr double kWarmUpSeconds = 30;
// Against the base values of the unit's floor: a fight takes a few blows, and a unit lasts a few floors.
constexpr double kHitPointFactor = 30;
constexpr double kAttackFactor = 0.3;

}  // namespace

void collectEverything(Driver& driver) {
  for (const ItemData_DO& item : ItemDataMana::GetItemData_DO_A()) {
    driver.run(fmt::format("give item {} {}", item.itemID, item.max == 0 ? kEndlessLevel : item.max));
  }
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    driver.run(fmt::format("give soldier {} 1000", kind));
    for (const auto& skill : SolSkillDataMana::GetSolSkillData(kind).skillDatas) {
      std::ignore = skill.AddCurrentSkillLV(skill.maxLv == 0 ? kEndlessLevel : skill.maxLv,
                                            SaveDatMediator::AddSolSkillType::Aoi);
    }
  }
  for (const int entry : {kEntryBerserker, kEntryDoping, kEntryGoldRain, kEntryWarp, kEntryUltimateSummon}) {
    driver.run(fmt::format("give hero-skill {} 8", entry));
  }
}

HeavyBattle::HeavyBattle(Driver& driver, int floors, int openFloors)
    : driver_(driver), topFloor_(std::min(floors - 1, EnemyFloorManager::ZissouFloorIndex - 1)) {
  driver.run(fmt::format("reach {}\nstart\nwait 5", floors));
  collectEverything(driver);
  if (openFloors > 0) {
    // The lowest index to stay open: with a top index of 99 and 10 open floors it is 90, which
    // leaves 90 to 99.
    MainGame::inst->enemyFloorMana->activeFloorMinOn(topFloor_ + 1 - openFloors);
    // sustain() places soldiers from this index upwards, so it must be set before the warm-up.
    lowestFloor_ = EnemyFloorManager::ActiveFloorNumMin.GetValue();
    if (lowestFloor_ != topFloor_ + 1 - openFloors) throw DriveError("the floors could not be sealed");
  }
  // Whole-number halving gives 2, so with a top index of 99 the camera goes to 97, the middle of
  // 95 to 99.
  GameCamera::inst->object().setLocalY(EnemyFloorManager::GetFloorY(topFloor_ - kFloorsInView / 2));
  play(kWarmUpSeconds);
}

void HeavyBattle::sustain() {
  MyManager& units = *MyManager::inst;
  PlayerSkillMana& skills = *MainGame::inst->_PlayerSkillMana;
  for (PlayerSkillOne& skill : skills.skillList) {
    if (skill.isRunning()) continue;
    skill.IfRecovery();
    skill.ON();
  }
  if (!units.IsDowahuLV1()) units.RunDowahuLV1();

  while (units.GetPoolMyUnitObj(MyManager::kSoldierSlots))
    reinforce(++made_ % kSoldierKinds, Random::range(lowestFloor_, topFloor_));
  while (units.GetPoolMyUnitObj(MyManager::Max)) reinforce(HeroID::im01勇者, topFloor_ - ++made_ % kFloorsInView);

  // With no boss to fall, no further floor opens.
  FloorInfo& top = FloorMana::FloorInfos[topFloor_];
  const int slot = top.enemyTimes - 1;
  if (Enemy* boss = top.occupant(slot)) boss->discard();
  top.ActDeleteEnemy(slot);
  top.enemyCreateTime[slot] = 0;
}

void HeavyBattle::reinforce(int id, int floor) {
  MyManager& units = *MyManager::inst;
  My& unit = *units.GetPoolMyUnitObj(MyManager::Max);
  // Units start behind their walk: between -140 and -100 with a direction of 1, between 100 and
  // 140 with -1.
  const float x = Random::range(-140.0f, -100.0f) * static_cast<float>(walkDirection(floor));
  units.CommonReInitAndTimesUpd(id, unit, floor, {x, EnemyFloorManager::GetFloorY(floor) + 1}, CreateReason::通常作成);
  // A refused unit could stay free in the pool, and the loops in sustain(), which run until no
  // unit is free, would not end.
  if (!unit.isOn) throw DriveError("a unit was refused its floor");
  const FloorInfo& record = FloorMana::FloorInfos[floor];
  unit.hp = record.baseAttack().kakeru(kHitPointFactor);
  unit.atk = record.baseHp().kakeru(kAttackFactor);
}

void HeavyBattle::play(double seconds) {
  for (double played = 0; played < seconds; played += driver_.frameSeconds) {
    sustain();
    driver_.frame();
    driver_.buildDrawList();
  }
}

}  // namespace quarvel

/*
 * Sets the height of a run before it begins and reports the state of the battle. reach() works on
 * the title alone and changes saved values, which the battle then starts from; addBattleState()
 * only reads, and adds its keys to an object that the caller owns.
 */
#include "drive/battle_commands.h"

#include <nlohmann/json.hpp>

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "save/counters.h"

namespace quarvel {
namespace {

int liveEnemies() {
  int count = 0;
  for (const FloorInfo& floor : FloorMana::FloorInfos) {
    for (int slot = 0; slot < floor.enemyTimes; ++slot) {
      // A slot can be empty or still hold a dead enemy, and neither counts.
      const Enemy* enemy = floor.occupant(slot);
      if (enemy && !enemy->isDead) ++count;
    }
  }
  return count;
}

// As a floor number; 0 with no units.
int frontFloor() {
  int front = 0;
  for (const My* unit : MyManager::poolMyC) {
    if (unit->isAlive()) front = std::max(front, unit->currentFloorNum());
  }
  return front;
}

}  // namespace

void reach(Driver& driver, Arguments& arguments) {
  const int floor = arguments.integer();
  if (floor < 1 || floor > EnemyFloorManager::ZissouFloorIndex + 2) throw DriveError("there is no such floor");
  const GameScene& scene = driver.scene();
  if (scene.game->activeInHierarchy()) throw DriveError("the battle has already begun");
  driver.waitUntil([&] { return scene.residents->activeInHierarchy(); }, "the title");
  // The wait comes first because start-up has loaded the save by then, so the new floor lands on
  // the loaded values.
  DataVIro81Wrapper::bestFloor_bfo0(floor);
  // Floor numbers start at 1 and indices at 0: floor 1 puts the camera at index 0.
  DataVIro81Wrapper::gameCameraPosY_pto13(EnemyFloorManager::GetFloorY(floor - 1));
}

void addBattleState(nlohmann::json& state, const GameScene& scene) {
  const MyManager& units = *scene.mainGame->myMana;
  state["heroes"] = units.heroTimes;
  state["hero_limit"] = units.Get合計Hero出現可能数();
  state["soldiers"] = units.soldierTimes + units.dowahuTimes;
  state["front_floor"] = frontFloor();
  state["enemies"] = liveEnemies();
  state["open_floors"] = EnemyFloorManager::ActiveFloorNumMax.GetValue();
  state["grown_floors"] = EnemyFloorManager::ActiveFloorNum_完全に表示された階.GetValue();
  state["sealed_floors"] = EnemyFloorManager::ActiveFloorNumMin.GetValue();
  if (scene.residents->activeInHierarchy()) {  // It is read from the save, which start-up has loaded by then.
    // A factor of 1.25 is reported as 25, in percent.
    state["ranking_bonus"] = (EnemyFloorManager::GetRankingBonusCoin() - 1) * 100;
  }
  state["camera_y"] = std::lround(scene.mainGame->gameCameraC->object().position().y);
}

}  // namespace quarvel

#pragma once

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/screen.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "support/game_fixture.h"

namespace quarvel {

using Counters = DataVIro81Wrapper;

// The real game, entered at a chosen floor, with ways to set up a fight by hand.
class BattleTest : public GameTest {
 protected:
  // Ends with every enemy grown in and no window open. The camera is on the best floor.
  void startAt(int bestFloor) { driver.run(fmt::format("reach {}\nstart\nwait 2", bestFloor)); }

  static MainGame& game() { return *MainGame::inst; }
  static MyManager& units() { return *MyManager::inst; }
  static EnemyFloorManager& enemies() { return *game().enemyFloorMana; }
  static GameObject& camera() { return GameCamera::inst->object(); }
  static FloorInfo& floor(int index) { return FloorMana::FloorInfos[index]; }
  static Enemy& firstOf(int index) { return *floor(index).occupant(0); }
  static Enemy& bossOf(int index) { return *floor(index).occupant(floor(index).enemyTimes - 1); }
  static SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }
  static SaveV2Data_NoCloud& device() { return SaveDataNoCloud::GetInst_ValChangeOF(); }
  static double coins() { return SaveDatMediator::GetReadCoin().getDouble(); }

  static void kill(Enemy& enemy) {
    ASSERT_TRUE(enemy.ActDamage(BigDoubleQOR(enemy.hp), DamageAveMana::DamageType::通常攻撃));
  }

  // A unit on the ground at the start of a floor.
  static My& place(int id, int floorIndex, double hp = 1e30, double atk = 1) {
    const float x = -120.0f * static_cast<float>(walkDirection(floorIndex));
    return *units().CreateSoldier_SolSkill(id, floorIndex, x, 0, BigDoubleQOR(hp), BigDoubleQOR(atk));
  }

  void tapWorld(Vec2 point) {
    const Vec2 onDevice = GameCamera::inst->gameCamera->worldToViewport(point) * Screen::deviceSize();
    driver.tap({onDevice.x, Screen::deviceSize().y - onDevice.y});
  }
};

}  // namespace quarvel

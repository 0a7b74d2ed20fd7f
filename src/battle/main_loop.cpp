/*
 * Advances the battle clock and then runs the managers one after another, the main game first, so
 * that heroes from a tap exist before floors, enemies and units take their turn.
 */
#include "battle/main_loop.h"

#include "app/back_key.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/bonus_boxes.h"
#include "engine/frame_time.h"
#include "foundation/scene/frame_callbacks.h"

namespace quarvel {

void UpdateMana::update() {
  if (LifeApp::isQuit) return;
  TimeSUM += Time::deltaTime();
  _MainGame->UPD();
  _FloorMana->UPD();
  _EnemyFloorManager->UPD();
  _MyManager->UPD();
  BoxRedExtraBonusMana::UPD(Time::deltaTime());
  _AndroidEscapeFunc->UPD();
}

}  // namespace quarvel

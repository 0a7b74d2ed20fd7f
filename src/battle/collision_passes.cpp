/*
 * Runs one step of a three-step round per frame, so the two costly passes never share a frame. The
 * unit pass goes before the enemy pass. While the game is stopped or paused the step is kept and
 * the round resumes there.
 */
#include "battle/collision_passes.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"

namespace quarvel {

void ThreedSyori::update() {
  constexpr float kRestSeconds = 0.1f;
  if (!mainC->gameStartOn || ThreadPause) return;
  switch (Mode) {
    case Pass::Units:
      mainC->myMana->ManaCollider2();
      Mode = Pass::Enemies;
      break;
    case Pass::Enemies:
      mainC->enemyFloorMana->ManaCollider3();
      Mode = Pass::Rest;
      break;
    case Pass::Rest:
      mode0time += Time::deltaTime();
      if (mode0time >= kRestSeconds) {
        mode0time = 0;
        Mode = Pass::Units;
      }
      break;
  }
}

}  // namespace quarvel

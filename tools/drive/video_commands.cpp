/*
 * Taps the cloud chest as a player would, and reports the chest, videos, crystals and timed
 * battle. The command and the report share one test of whether the chest is out.
 */
#include "drive/video_commands.h"

#include <nlohmann/json.hpp>

#include "ads/mediation.h"
#include "battle/camera/game_camera.h"
#include "battle/effects/cloud_chest.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/ranking/timed_battle.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "save/mediator.h"
#include "save/records/records.h"

namespace quarvel {
namespace {

// The battle's start is tested first, so the chest is not looked at before then.
bool isCloudChestOut(const MainGame& game) { return game.gameStartOn && game.kumoTakarabakoC->sp->enabled(); }

}  // namespace

void tapCloudChest(Driver& driver, Arguments&) {
  constexpr double kFallSeconds = 2;
  const MainGame& game = *driver.scene().mainGame;
  if (!isCloudChestOut(game)) throw DriveError("the cloud chest is not out");
  // The position is read only after this wait, since the chest moves while it falls.
  driver.wait(kFallSeconds);
  const Vec2 point = game.gameCameraC->gameCamera->worldToViewport(game.kumoTakarabakoC->object().position());
  // The viewport's y grows upwards and a tap's downwards, so 0.25 becomes 0.75 of the device's
  // height.
  driver.tap(Vec2(point.x, 1 - point.y) * Screen::deviceSize());
}

void addVideoState(nlohmann::json& state, const GameScene& scene) {
  const MainGame& game = *scene.mainGame;
  state["video_ready"] = AdsManaV2::IsRewardedLoaded();
  state["cloud_chest"] = isCloudChestOut(game);
  state["blue_crystals"] = SaveDatMediator::GetSolSkillCrystal青();
  state["red_crystals"] = SaveDatMediator::GetSolSkillCrystal赤();
  state["timed_battle"] = game.mainParaMana->timeRankingMana->timeRankingON;
  state["league"] = TimeRankingMana::GetLeagueStr(TimeRankingMana::record().myLeague);
}

}  // namespace quarvel

/*
 * Gathers the game's condition into one JSON object. `gameState` first writes what can be read
 * even after the game has quit, then adds the sections that need a live scene, most of them built
 * by the command files that change the same things.
 */
#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "app/error_popups.h"
#include "drive/battle_commands.h"
#include "drive/driver.h"
#include "drive/economy_commands.h"
#include "drive/skill_commands.h"
#include "drive/video_commands.h"
#include "engine/log.h"
#include "foundation/text/localisation.h"
#include "online/backend/backend_client.h"
#include "online/ids/machine_id.h"
#include "online/notices/server_info.h"
#include "online/time/time_poller.h"
#include "save/mediator.h"

namespace quarvel {

static nlohmann::json onlineState() {
  return {{"login", PlayFabMana::IsLogin()},
          {"time", GetTIMEVer2::IsGetNetSuccess()},
          {"info", ServerInfo::isInfoSend},
          {"machine_id", GetMIDMana::GetMID(false)}};
}

static nlohmann::json optionsState() {
  return {{"music", SaveDatMediator::GetBGM()}, {"sound", SaveDatMediator::GetSE()}};
}

nlohmann::json gameState(Driver& driver) {
  nlohmann::json state;
  state["running"] = !driver.hasQuit();
  state["errors"] = loggedErrorCount();
  state["missing_texts"] = L::missingKeys();
  // `back()` on an empty list is undefined, so a word stands in for no link.
  state["last_link"] = driver.openedLinks().empty() ? "none" : driver.openedLinks().back();
  state["clipboard"] = driver.clipboard();
  state["storage_message"] = ErrorInfoPopWindow::lastShown;
  // The scene is not touched after a quit, so the keys below are absent and a check has to look at
  // `running` first.
  if (driver.hasQuit()) return state;

  const GameScene& scene = driver.scene();
  // The battle is tested first and wins if both objects are active.
  state["scene"] = scene.game->activeInHierarchy()        ? "battle"
                   : scene.residents->activeInHierarchy() ? "title"
                                                          : "loading";
  // While the residents are inactive, as in `loading`, these five sections are left out; the
  // battle section is added regardless.
  if (scene.residents->activeInHierarchy()) state["online"] = onlineState();
  if (scene.residents->activeInHierarchy()) addEconomyState(state);
  if (scene.residents->activeInHierarchy()) state["options"] = optionsState();
  if (scene.residents->activeInHierarchy()) addVideoState(state, scene);
  if (scene.residents->activeInHierarchy()) addSkillState(state);
  addBattleState(state, scene);
  return state;
}

}  // namespace quarvel

#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/log.h"
#include "foundation/localisation.h"

namespace quarvel {

nlohmann::json gameState(Driver& driver) {
  nlohmann::json state;
  state["running"] = !driver.hasQuit();
  state["errors"] = loggedErrorCount();
  state["missing_texts"] = L::missingKeys();
  state["last_link"] = driver.openedLinks().empty() ? "none" : driver.openedLinks().back();
  if (driver.hasQuit()) return state;

  const GameScene& scene = driver.scene();
  state["scene"] = scene.game->activeInHierarchy()        ? "battle"
                   : scene.residents->activeInHierarchy() ? "title"
                                                          : "loading";
  return state;
}

}  // namespace quarvel

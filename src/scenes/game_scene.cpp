/*
 * Builds the whole scene tree in one pass and returns a GameScene, a set of plain pointers into
 * that tree. The empty branches come first; then each builder fills its part and may read the
 * pointers that earlier ones entered, so the order of the calls matters. Nothing is switched on
 * until the last builder is done.
 */
#include "scenes/game_scene.h"

#include "app/back_key.h"
#include "app/startup/sequence.h"
#include "battle/main_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "scenes/ads/ads_scene.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/economy/economy_scene.h"
#include "scenes/economy/timed_battle_scene.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/online/online_scene.h"
#include "scenes/options/options_scene.h"
#include "scenes/skills/skill_scene.h"
#include "scenes/startup/startup_scene.h"
#include "scenes/title/title_scene.h"
#include "scenes/windows/common_windows.h"

namespace quarvel {
namespace {

GameObject& addCanvas(GameObject& parent, std::string name, int order = Canvas::kUiOrder) {
  return parent.addChild(std::move(name)).add<Canvas>(order).object();
}

// The empty places that the builders fill.
GameScene buildFrame(GameObject& loaded) {
  GameScene scene;
  scene.residents = &loaded.addChild("residents");
  scene.overlayCanvas = &addCanvas(loaded, "overlay canvas", GameScene::kOverlayOrder);
  scene.title = &loaded.addChild("title");
  scene.titleCanvas = &addCanvas(*scene.title, "title canvas");
  // Switched off on its own account, so it stays off beside the title when `loaded` comes on.
  scene.game = &loaded.addChild("game", false);
  scene.gameCanvas = &addCanvas(*scene.game, "game canvas");
  scene.mainGame = &scene.game->add<MainGame>();
  scene.backKey = &scene.game->add<AndroidEscapeFunc>();
  scene.backKey->mainGame = scene.mainGame;
  return scene;
}

}  // namespace

GameScene buildGame() {
  GameObject& root = Scene::root().addChild("quarvel", false);
  // Has its own flag off, so switching on the root at the end does not wake it.
  GameObject& loaded = root.addChild("loaded", false);
  GameScene scene = buildFrame(loaded);

  // Each builder may rely on those before it. Within a canvas, what is built later is drawn on top.
  buildStartup(scene, root, loaded);
  // `singletons` is null until buildStartup() has run, so this line cannot move up.
  scene.singletons->_MainGame = scene.mainGame;
  buildOverlays(scene);
  buildTitle(scene);
  buildBattle(scene);
  buildEconomy(scene);
  buildHud(scene);
  buildEconomyWindows(scene);
  buildTimedBattle(scene);
  buildAds(scene);
  buildSkills(scene);
  buildOptions(scene);
  buildOnline(scene);

  root.setActive(true);
  return scene;
}

}  // namespace quarvel

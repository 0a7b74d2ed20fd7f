/*
 * Creates the economy's managers on one object, links them to the game, the save conversion and
 * the singletons, and later adds the windows that they open. The managers have to come first,
 * because buildEconomyWindows reaches the quest, login and skill pointers through them. Both steps
 * work on parts that the scene already holds.
 */
#include "scenes/economy/economy_scene.h"

#include "app/startup/sequence.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/login_bonus.h"
#include "economy/quests/quest_manager.h"
#include "economy/shop.h"
#include "economy/upgrades/upgrades.h"
#include "engine/render/sprite.h"
#include "save/legacy/conversion.h"
#include "scenes/economy/chest_windows.h"
#include "scenes/economy/reward_windows.h"
#include "scenes/game_scene.h"
#include "screens/chests/gold_chest_window.h"
#include "screens/windows/window_hub.h"

namespace quarvel {

namespace {

// Works for any component with a mainC field, and sets it before the manager is used anywhere
// else.
template <class Manager>
Manager* addManager(GameObject& object, MainGame& game) {
  auto& manager = object.add<Manager>();
  manager.mainC = &game;
  return &manager;
}

}  // namespace

void buildEconomy(GameScene& scene) {
  MainGame& game = *scene.mainGame;
  GameObject& object = scene.game->addChild("economy");
  game.kakeraParaMana = addManager<KakeraParameMane>(object, game);
  game.parameMane = addManager<ParameMane>(object, game);
  game.kuestMana = addManager<KuesutoMana>(object, game);
  game.kuestMana->sr1 = Sprite::get("events/quest");
  game.kuestMana->sr2 = Sprite::get("items/54");

  MainParameMana& hub = *(game.mainParaMana = addManager<MainParameMana>(object, game));
  hub.shopParameMane = addManager<ShopParameMane>(object, game);
  hub.loginBonusMana = addManager<LoginBonusMana>(object, game);
  // Looked up, not made: the component must already be among the game's children when this runs.
  hub.skillTounokakeraGraMane = scene.game->getInChildren<SkillTounokakeraGraMan>();

  // This replaces the whole struct, so a field not named here goes back to its default.
  scene.singletons->_StaticMana = {.mainParaMana = &hub, .kakeraParameMane = game.kakeraParaMana};
  scene.startup->_SaveDataVIroMana->parameMana = game.parameMane;
  scene.startup->_SaveDataVIroMana->kuesutoMana = game.kuestMana;
}

void buildEconomyWindows(GameScene& scene) {
  MainGame& game = *scene.mainGame;
  WindowUIMana& windows = *game.windowUIMana;
  // The windows become siblings in this order, and a later one is drawn over an earlier one. The
  // gold chest, built last, lies on top.
  game.kuestMana->kuestWindowC = &buildQuestWindow(*scene.windows);
  windows.takarabakoWindow = &buildItemWindow(*scene.windows);
  game.mainParaMana->loginBonusMana->loguinBonusPlusWindow = &buildLoginCalendar(*scene.windows);

  GoldItemGetWindow& goldChest = buildGoldChestWindow(*scene.windows);
  goldChest.windowUIMana = &windows;
  goldChest.skillTounokakeraGraMane = game.mainParaMana->skillTounokakeraGraMane;
  windows.goldTakarabakoWindow = &goldChest;
}

}  // namespace quarvel

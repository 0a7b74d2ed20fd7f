/*
 * Assembles the heads-up display on the game canvas, from the touch areas at the back to the
 * lists, bottom menu and warning text in front. buildHud() first puts MainGameUI and UITouchCheck
 * on the display's root object, because the builders it calls write into both. The top-floor
 * marker is a sprite under `game`, outside the canvas. The window hub comes last.
 */
#include "scenes/hud/hud_layout.h"

#include "app/screen_setup.h"
#include "battle/main_game.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "scenes/game_scene.h"
#include "scenes/hud/top_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/lists/list_layouts.h"
#include "scenes/windows/common_windows.h"
#include "screens/hud/bottom_menu.h"
#include "screens/hud/hud.h"
#include "screens/hud/top_bar.h"
#include "screens/hud/top_floor_marker.h"
#include "screens/hud/tutorial.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kTopJumpHeight = 440;  // a double tap above this flies to the top floor, unless it is on an event
// One step below the canvases' order, so the heads-up display covers the marker.
constexpr int kMarkerOrder = Canvas::kUiOrder - 1;

// Makes one of four tabs in a single row. It finds the child "tabs" by name, so that group must
// exist first; `press` is the member of `menu` that a tap calls.
ButtonW* buildTab(MainBottomUIMana& menu, int index, const std::string& name, void (MainBottomUIMana::*press)()) {
  ButtonW& tab = spriteButton(*menu.object().find("tabs"), "tab." + name, "ui/tab_off", cell(index, 4, 1, 4),
                              [&menu, press] { (menu.*press)(); });
  tab.high = Sprite::get("ui/tab_on");
  icon(tab.object(), "tabs/" + name, top(8, 54, 54));
  tab.buttonTMP = &label(tab.object(), "label", acrossBottom(2, 28, 10), kSmall.bold().outlined());
  // The lock follows `interactable` by itself; code that enables or disables the tab need not
  // touch it.
  showWhile(icon(tab.object(), "ui/lock", top(14, 36, 36, 44)), [&tab] { return !tab.interactable; });
  return &tab;
}

GameObject* buildTabMark(ButtonW& tab) {
  GameObject& mark = icon(tab.object(), "ui/badge", top(6, 34, 34, 48)).object();
  mark.setActive(false);
  return &mark;
}

MainBottomUIMana& buildBottomMenu(GameObject& hud) {
  GameObject& bar = hitArea(hud, "menu", acrossBottom(0, kBottomMenuHeight));
  image(bar, "ui/bottom_bar", fill(0, -4, 0, 0));
  group(bar, "tabs", fill(4, 6, 4, 6));
  auto& menu = bar.add<MainBottomUIMana>();
  menu.bottomButton1 = buildTab(menu, 0, "hero", &MainBottomUIMana::BUTTON_HeroWindow);
  menu.bottomButton2 = buildTab(menu, 1, "soldier", &MainBottomUIMana::BUTTON_SoldierWindow);
  menu.bottomButton3 = buildTab(menu, 2, "item", &MainBottomUIMana::BUTTON_ItemWindow);
  menu.bottomButton4 = buildTab(menu, 3, "shop", &MainBottomUIMana::BUTTON_ShopWindow);
  menu.heroBikkuri = buildTabMark(*menu.bottomButton1);
  menu.soldierBikkuri = buildTabMark(*menu.bottomButton2);
  return menu;
}

void buildTutorial(GameScene& scene, GameObject& hud) {
  auto& tutorial = group(hud, "tutorial").add<TutorialManager>();
  // The pivot lies where the prompts' offset from their tabs puts the tail over the tab.
  GameObject& bubble = image(tutorial.object(), "ui/bubble", centred(340, 90).pivotedAt({0.36f, 0})).object();
  // Only the bubble starts hidden; the manager sits on its parent, which stays active.
  bubble.setActive(false);
  tutorial.mainC = scene.mainGame;
  tutorial.objRT = &bubble.rect();
  tutorial.objText = &label(bubble, "tutorial.text", fill(18, 8, 18, 26), kHeading.in(kInk).wrapped());
}

// Reads the battle's camera from `gameCameraC`, so that must be set by now. The renderer starts
// disabled, and nothing shows until other code enables it.
void buildTopFloorMarker(GameScene& scene) {
  GameObject& object = scene.game->addChild("top_floor_marker");
  auto& marker = object.add<TopFloorLogo>();
  marker.gameCamera = scene.mainGame->gameCameraC;
  marker.sr = &object.add<SpriteRenderer>(Sprite::get("floors/top_ja"), kMarkerOrder);
  marker.sr->setEnabled(false);
  marker.engSP = Sprite::get("floors/top_en");
  scene.mainGame->topFloorLogo = &marker;
}

}  // namespace

void buildHud(GameScene& scene) {
  GameObject& hud = group(*scene.gameCanvas, "hud");
  hud.add<SafeAreaUIAdjust>().isSafeAreaAndAdsRect = true;
  auto& ui = hud.add<MainGameUI>();
  ui.mainC = scene.mainGame;
  // Set before the builders below run: buildTopBar() and buildEventButtons() store their managers
  // through this pointer.
  scene.mainGame->mainGameUIC = &ui;
  scene.mainGame->mainUIRT = &hud.rect();

  // From back to front.
  auto& areas = hud.add<UITouchCheck>();
  // Starts under the top bar and ends at kTopJumpHeight, so it is 440 - 88 = 352 units high. Its
  // width is the screen's less the 186 of the event columns. Made first, it lies behind the
  // widgets that follow.
  areas.TopJump =
      &hitArea(hud, "top_jump",
               topRight(0, kTopBarHeight, Screen::kDeviceWidth - kEventColumnsWidth, kTopJumpHeight - kTopBarHeight)
                   .pivotedAt({0.5f, 0}));
  buildEventButtons(scene, hud);
  buildBonusPanels(hud);
  buildTopBar(scene, hud);
  // buildTopBar() has just set `_TopInfoUIMana`, so this must stay after it.
  ui._TopInfoUIMana->topJumpDoubleClickLineRTF = &areas.TopJump->rect();

  scene.skillBar = &hitArea(hud, "skill_bar", bottom(kBottomMenuHeight + kGap, 432, 108));
  areas.SKillButtons.push_back(scene.skillBar);
  buildTutorial(scene, hud);
  areas.List = &buildListPanel(scene, hud);
  ui.mainBottomUIMana = &buildBottomMenu(hud);
  ui.mainBottomUIMana->bottomMainListWindowMana = ui.bottomMainListWindowMana;
  areas.MenuButtons = &ui.mainBottomUIMana->object();

  ui.keikokuText = &label(hud, "warning", centred(660, 84, 0, 130), kTitle.wrapped().outlined().in(kGold));
  buildTopFloorMarker(scene);
  buildWindowHub(scene);
}

}  // namespace quarvel

/*
 * Assembles the bottom panel with its four list pages, the buttons on its rim and two boards above
 * the sheet. The root stays hidden and carries the manager, which is made first because the page
 * builders and the button handlers all refer to it. The manager is then entered in the main game's
 * UI and in the singletons, so the scene must already have its main game, that game's UI and its
 * singletons. The counter, the power-up board and two of the rim buttons are entered in the
 * manager after the pages are built.
 */
#include "app/startup/sequence.h"
#include "battle/main_game.h"
#include "scenes/game_scene.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/lists/list_layouts.h"
#include "screens/chests/power_up_panel.h"
#include "screens/hud/crystal_counter.h"
#include "screens/hud/hud.h"
#include "screens/lists/list_panel.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

// The sheet ends just below the ground floor. The panel's buttons stand on its rim, beside the tower where
// they can.
constexpr float kSheetHeight = 440;
constexpr float kRimButtonHeight = 60;
// The root is 440 + 46 = 486 high, so the rim buttons lie inside its hit area. A button 60 high at
// the root's top therefore reaches 14 units down over the sheet.
constexpr float kAboveSheet = 46;
constexpr float kRimButtonRight = 80;  // beside the close button

// A small board over the panel's left half, for what a tab has to add.
Place boardPlace(float height) { return topLeft(10, kAboveSheet - 6 - height, 372, height).pivotedAt({0, 0}); }

ShopCrystalBonusUIMana& buildCrystalCounter(GameObject& panel) {
  GameObject& root = group(panel, "crystal_counter");
  auto& counter = root.add<ShopCrystalBonusUIMana>();

  GameObject& purse = image(root, "ui/slot", topRight(kRimButtonRight, 2, 190, kRimButtonHeight - 4)).object();
  well(purse, fill(5));
  icon(purse, "icons/crystal", left(12, 38, 38));
  counter.crystalText = &label(purse, "crystals", fill(54, 6, 16, 6), kTitle.right());
  counter.crystalText->setText("0");

  GameObject& board = plate(root, boardPlace(112), kNight.withAlpha(0.85f)).object();
  const Place lines = fill(14, 34, 14, 6);
  const Type type = kCaption.in(kText).left().wrapped();
  counter.titleText = &label(board, "crystal_power.title", acrossTop(6, 28, 14), kSmall.bold().left().in(kSky));
  // The bonuses and the help text fill the same area in the same type, so only one of them can be
  // readable at a time.
  counter.crystalBounusVauleText = &label(board, "crystal_power.bonuses", lines, type);
  counter.crystalBounusSetumeiText = &label(board, "crystal_power.help", lines, type);
  counter.foreseeCaptions();
  return counter;
}

// The whole board is one button, and it starts hidden. The press handler refers to a component on
// the button's own object, so the two live equally long.
ItemKobetuEffectSetumeiOnDownItemListWindow& buildPowerUpBoard(GameObject& panel) {
  ButtonW& board = spriteButton(panel, "power_up", "ui/plate", boardPlace(86));
  board.image->color = kNight.withAlpha(0.85f);
  GameObject& object = board.object();
  object.setActive(false);
  auto& powerUp = object.add<ItemKobetuEffectSetumeiOnDownItemListWindow>();
  board.onClick = [&powerUp] { powerUp.BUTTON_Option(); };
  icon(object, "items/58", left(8, 56, 56));
  icon(object, "ui/arrow_right", right(4, 32, 32));
  powerUp.rtf = &object.rect();
  powerUp.setumeiTMP = &label(object, "power_up.text", fill(72, 8, 36, 6), kSmall.left().top());
  return powerUp;
}

}  // namespace

GameObject& buildListPanel(GameScene& scene, GameObject& hud) {
  GameObject& root = hitArea(hud, "list_panel", acrossBottom(kBottomMenuHeight, kSheetHeight + kAboveSheet));
  root.setActive(false);
  auto& panel = root.add<BottomMainListWindowMana>();
  panel.mainGaUI = scene.mainGame->mainGameUIC;
  panel.mainGaUI->bottomMainListWindowMana = &panel;
  scene.singletons->_BottomMainListWindowMana = &panel;

  GameObject& frame = image(root, "ui/list_panel", acrossBottom(0, kSheetHeight)).object();
  GameObject& sheet = group(frame, "pages", fill(10, 10, 10, 4));
  buildHeroList(scene, panel, sheet);
  buildSoldierList(scene, panel, sheet);
  buildItemList(scene, panel, sheet);
  buildShopList(scene, panel, sheet);

  panel.shopCrystalBonusUIMana = &buildCrystalCounter(root);
  panel.itemKobetuEffectSetumeiOnDownItemListWindow = &buildPowerUpBoard(root);
  panel.lvupbairituButtonW = &button(root, "list.multiplier", topLeft(8, 0, 104, kRimButtonHeight),
                                     ButtonKind::Secondary, [&panel] { panel.BUTTON_lvupbairitu(); });
  // This shares its corner with the crystal purse, which also begins 80 units from the right edge,
  // so the two are not meant to show together.
  panel.itemHatenaBUttonW =
      &helpButton(root, "list.help", topRight(kRimButtonRight, 0, kRimButtonHeight, kRimButtonHeight),
                  [&panel] { panel.BUTTON_onListSoubiItemHatena(); });
  closeButton(root, "list.close", topRight(10, -2, kRoundButton, kRoundButton), [&panel] { panel.BUTTON_ListClose(); });
  return root;
}

}  // namespace quarvel

/*
 * Switches the bottom panel between its four lists and the closed state, and steps the level-up
 * multiplier. Opening, changing and closing a tab go through ListWindowClick(), which sets the
 * active list, the tab's extra controls and the back-key handler together, so that they stay in
 * step. The open tab is held in openTab_ but counts only while the panel's object is active.
 */
#include "screens/lists/list_panel.h"

#include <fmt/format.h>

#include <array>

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "engine/render/atlas_warmer.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/mediator.h"
#include "screens/chests/power_up_panel.h"
#include "screens/hud/crystal_counter.h"
#include "screens/hud/hud.h"
#include "screens/lists/hero_list.h"
#include "screens/lists/item_list.h"
#include "screens/lists/shop_list.h"
#include "screens/lists/soldier_list.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

// BUTTON_lvupbairitu() steps through these in order and wraps by the array's size: from index 4,
// x5000, it goes on to (4 + 1) % 5 = 0, x1.
constexpr std::array kMultipliers = {1, 10, 100, 1000, 5000};

}  // namespace

void BottomMainListWindowMana::start() { SetLvupbairitu(); }

WindowType BottomMainListWindowMana::currentWindowType() const {
  return object().activeSelf() ? openTab_ : WindowType::NoneWindow;
}

void BottomMainListWindowMana::ListWindowClick(WindowType winType, bool fromBottomUI) {
  // Read before openTab_ and the active flag change, since the result depends on both.
  // onListClose() is later told which tab was open.
  const WindowType old = currentWindowType();
  const WindowType tab = winType == old ? WindowType::NoneWindow : winType;
  openTab_ = tab;

  listHeroContentMane->object().setActive(tab == WindowType::HeroWindow);
  listSoldierContentMana->object().setActive(tab == WindowType::SoldierWindow);
  listKakeraContentMane->object().setActive(tab == WindowType::ItemWindow);
  listShopContentMane->object().setActive(tab == WindowType::ShopWindow);
  object().setActive(tab != WindowType::NoneWindow);
  showTabControls(tab);

  // Removed first, so that going straight from one tab to another leaves one close handler and not
  // two.
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  if (tab == WindowType::NoneWindow) {
    mainGaUI->onListClose(false, old, fromBottomUI);
  } else {
    AndroidEscapeFunc::AddEscapeFunc(object(), [this] { BUTTON_ListClose(); });
  }
}

void BottomMainListWindowMana::showTabControls(WindowType tab) {
  const bool sellsLevels = tab == WindowType::HeroWindow || tab == WindowType::SoldierWindow;
  lvupbairituButtonW->object().setActive(sellsLevels && !SaveDatMediator::GetLVUPButtonType1());

  itemHatenaBUttonW->object().setActive(tab == WindowType::ItemWindow);
  if (tab == WindowType::ItemWindow) {
    itemKobetuEffectSetumeiOnDownItemListWindow->OpenCheck();
  } else {
    itemKobetuEffectSetumeiOnDownItemListWindow->Close();
  }

  if (tab == WindowType::ShopWindow) {
    shopCrystalBonusUIMana->Open();
  } else {
    shopCrystalBonusUIMana->Close();
  }
}

void BottomMainListWindowMana::GameStart() { ListWindowClick(WindowType::NoneWindow, false); }

void BottomMainListWindowMana::MakeListRows() {
  for (ExtendsListContentMane* list : std::initializer_list<ExtendsListContentMane*>{
           listHeroContentMane, listSoldierContentMana, listKakeraContentMane, listShopContentMane}) {
    list->uiScrollC->makeRows();
  }
  // Waits for the whole loop, so that the rows of all four lists exist when it runs.
  AtlasWarmer::surveyAgain();
}

void BottomMainListWindowMana::GameReset() {
  listHeroContentMane->uiScrollC->reset();
  listSoldierContentMana->uiScrollC->reset();
  // Has to follow the reset, because UIScroll::reset() goes through setItemTimes(), which lifts
  // the limit back to the full length.
  listSoldierContentMana->seigen();
  ListWindowClick(WindowType::NoneWindow, false);
}

void BottomMainListWindowMana::BUTTON_ListClose() {
  AudioSound::Sound_System_Ok();
  ListWindowClick(WindowType::NoneWindow, true);
}

int BottomMainListWindowMana::lvupbairitu() const { return kMultipliers[lvupbairituMODE]; }

void BottomMainListWindowMana::BUTTON_lvupbairitu() {
  lvupbairituMODE = (lvupbairituMODE + 1) % static_cast<int>(kMultipliers.size());
  SetLvupbairitu();
  AudioSound::Sound_System_Ok();
}

void BottomMainListWindowMana::SetLvupbairitu() {
  lvupbairituButtonW->buttonTMP->setText(fmt::format("x{}", lvupbairitu()));
}

void BottomMainListWindowMana::BUTTON_onListSoubiItemHatena() {
  AudioSound::Sound_System_Ok();
  // The panel closes before the popup is made, so the help does not open on top of the item list.
  ListWindowClick(WindowType::NoneWindow, false);
  CommonPopWindow* popup =
      OverloadWindowMana::ComMesageButton1(L::g("装備アイテム"), L::g_item("setumei2"), L::gTMP("閉じる"));
  popup->SetWH(600, 600);
  popup->SetTextSize(L::LZ(23, -2, 2, 2, 0, -4, 0, 0));
}

}  // namespace quarvel

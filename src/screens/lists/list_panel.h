#pragma once

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class ButtonW;
class ItemKobetuEffectSetumeiOnDownItemListWindow;
class ListHeroContentMane;
class ListKakeraContentMane;
class ListShopContentMane;
class ListSoldierContentMane;
class MainGameUI;
class ShopCrystalBonusUIMana;

enum class WindowType { NoneWindow, HeroWindow, SoldierWindow, ItemWindow, ShopWindow };

// The panel above the bottom menu. It shows one of the four lists or is closed, and it owns the level-up multiplier
// that the hero and soldier lists share.
class BottomMainListWindowMana : public Component, public Instance<BottomMainListWindowMana> {
 public:
  MainGameUI* mainGaUI = nullptr;
  ItemKobetuEffectSetumeiOnDownItemListWindow* itemKobetuEffectSetumeiOnDownItemListWindow = nullptr;
  ShopCrystalBonusUIMana* shopCrystalBonusUIMana = nullptr;
  ListHeroContentMane* listHeroContentMane = nullptr;
  ListSoldierContentMane* listSoldierContentMana = nullptr;
  ListKakeraContentMane* listKakeraContentMane = nullptr;  // the items
  ListShopContentMane* listShopContentMane = nullptr;
  ButtonW* itemHatenaBUttonW = nullptr;   // "hatena": question mark
  ButtonW* lvupbairituButtonW = nullptr;  // "bairitu": multiplier

  static ListKakeraContentMane* GetListKakeraContentMane() { return inst->listKakeraContentMane; }

  // Opens a tab. NoneWindow, or the tab that is open already, closes the panel.
  void ListWindowClick(WindowType winType, bool fromBottomUI);
  WindowType currentWindowType() const;
  int lvupbairitu() const;

  void GameStart();
  // At the game's start: the lists make their rows, so that what they show is rasterised before they first open.
  void MakeListRows();
  void GameReset();

  void BUTTON_ListClose();
  void BUTTON_lvupbairitu();
  void BUTTON_onListSoubiItemHatena();  // the help on equipment ("soubi")

 private:
  void start() override;
  void SetLvupbairitu();
  void showTabControls(WindowType tab);

  WindowType openTab_ = WindowType::NoneWindow;
  int lvupbairituMODE = 0;  // an index into the multipliers
};

}  // namespace quarvel

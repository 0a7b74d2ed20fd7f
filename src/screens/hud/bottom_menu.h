#pragma once

#include "engine/scene/component.h"
#include "screens/lists/list_panel.h"

namespace quarvel {

class ButtonW;

// The four tabs along the bottom edge. A "!" on the hero or the soldier tab says that something new can be afforded.
class MainBottomUIMana : public Component {
 public:
  BottomMainListWindowMana* bottomMainListWindowMana = nullptr;
  ButtonW* bottomButton1 = nullptr;   // hero
  ButtonW* bottomButton2 = nullptr;   // soldiers
  ButtonW* bottomButton3 = nullptr;   // items
  ButtonW* bottomButton4 = nullptr;   // shop
  GameObject* heroBikkuri = nullptr;  // "bikkuri": the "!" mark
  GameObject* soldierBikkuri = nullptr;

  void UPD(float dTime);

  void BUTTON_HeroWindow() { pressTab(WindowType::HeroWindow); }
  void BUTTON_SoldierWindow() { pressTab(WindowType::SoldierWindow); }
  void BUTTON_ItemWindow() { pressTab(WindowType::ItemWindow); }
  void BUTTON_ShopWindow() { pressTab(WindowType::ShopWindow); }

 private:
  void start() override;
  void pressTab(WindowType tab);
  void markOpenTab();

  float bikkuriUpadateTime = 0;
};

}  // namespace quarvel

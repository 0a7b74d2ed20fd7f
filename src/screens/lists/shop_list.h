#pragma once

#include "economy/shop.h"
#include "screens/lists/recycling_list.h"

namespace quarvel {

class Button;
class ButtonScriptUpDownClick;
class Image;
class MyManager;
class SkillTounokakeraGraMan;
class Text;

// The views of one row of the shop list.
class ShopListContent : public Component {
 public:
  // The buy button. Its forwarder reports a click even while the button is greyed out.
  Button* buttonLVUP = nullptr;
  ButtonScriptUpDownClick* buttonCLVUP = nullptr;
  Image* buttonIcon = nullptr;  // the crystal beside the price
  Text* textCost = nullptr;
  Text* textLvUpTitle = nullptr;

  Image* imageIcon = nullptr;
  Text* textTitleNameTMP = nullptr;
  Text* textSetumei = nullptr;
};

// The shop tab: shows the goods, takes the crystals and applies what was bought.
class ListShopContentMane : public ExtendsListContentMane {
 public:
  ShopParameMane* shopParameMane = nullptr;
  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;
  MyManager* myManaC = nullptr;

  void setContentList(const std::vector<UIScrollContent*>& rows) override;
  void itemUpdate(UIScrollContent& content, int listID, int contentID) override;
  void buttonClick(int listID);

  // While the tab is open, these rewrite all rows, or just the goods that change by themselves.
  void lvUpButtonUpd();
  void ButtonUpd_id1id2();
  void lvUpButtonUpd_daiyaKounyuUpd() { ButtonUpd_id1id2(); }

 private:
  using ShopParaType = ShopParame::ShopParaType;

  void onEnable() override { lvUpButtonUpd(); }
  void update() override;
  ShopParaType goodOf(int listID) const;
  void refreshRowsUpTo(ShopParaType last);
  void setTextButtonUpdate(int listID);
  void lvup(int listID);
  // False when nothing was bought.
  [[nodiscard]] bool buyBoost(ShopParaType type, const ShopParame& good);
  void buyFireSwords(ShopParaType type, int price);

  float timeUpd_ = 0;
};

}  // namespace quarvel

/*
 * Shows the shop's goods and carries out their purchase. A click goes from buttonClick() to
 * lvup(), which opens the options for 応援 and sends the rest to buyFireSwords() or buyBoost(); both
 * check their own conditions before pay() takes crystals. Prices and buttons depend on the
 * crystals and on the state of play, so rows are rewritten after a click on a boost and, for the
 * first goods, on a timer.
 */
#include "screens/lists/shop_list.h"

#include "app/audio/sound_effects.h"
#include "battle/effects/effects.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "engine/frame_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/mediator.h"
#include "screens/hud/hud.h"
#include "screens/lists/upgrade_list.h"
#include "screens/options/options_window.h"
#include "screens/widgets/pointer_forwarders.h"
#include "screens/windows/window_hub.h"
#include "skills/player_skills.h"

namespace quarvel {

namespace {

using enum ShopParame::ShopParaType;

constexpr float kRefreshInterval = 0.5f;

// False, with nothing taken, when the crystals do not suffice.
bool pay(int price) {
  if (!MainParameMana::IsUpCry(price)) return false;
  MainParameMana::AddOrUseOldCrystal(-price);
  return true;
}

}  // namespace

void ListShopContentMane::setContentList(const std::vector<UIScrollContent*>& rows) {
  contentList = rows;
  for (int listID = 0; listID < std::ssize(rows); ++listID) {
    ButtonScriptUpDownClick* buy = rows[listID]->shopListContent->buttonCLVUP;
    buy->click = [this](int id) { buttonClick(id); };
    // A press on the row or on its button marks the pointer as over the list, without which
    // UIScroll starts no drag.
    for (ButtonScriptUpDownExit* forwarder : {rows[listID]->buttonScript1, static_cast<ButtonScriptUpDownExit*>(buy)}) {
      forwarder->buttonId = listID;
      forwarder->down = [](int) { UIScroll::buttonDown(); };
      forwarder->up = [](int) { UIScroll::buttonUp(); };
    }
  }
  // Binds the rows at once, so it has to follow the storing and the wiring. The argument is the
  // highest index, hence one less than the number of goods.
  uiScrollC->setItemTimes(ShopParame::kGoods - 1);
}

void ListShopContentMane::itemUpdate(UIScrollContent& content, int listID, int contentID) {
  Image& icon = *content.shopListContent->imageIcon;
  icon.sprite = skillTounokakeraGraMane->shop.at(contentID);
  icon.object().setLocalScale(skillTounokakeraGraMane->shopScale.at(contentID));
  setTextButtonUpdate(listID);
}

// Already right inside itemUpdate(), because UIScroll records the row's entry before it calls
// that. For a hidden row it gives the good that the row last showed.
ShopParame::ShopParaType ListShopContentMane::goodOf(int listID) const {
  return ShopParame::GetShopParaType(uiScrollC->getContentIDFromListID(listID));
}

void ListShopContentMane::setTextButtonUpdate(int listID) {
  const ShopParaType type = goodOf(listID);
  const ShopParame good = shopParameMane->getData(type);
  // 応援 costs no crystals: it shows no price and stays clickable however few there are.
  const bool isForSale = type != 応援;
  const bool affordable = !isForSale || MainParameMana::IsUpCry(good.daiyaCost);

  ShopListContent& row = *contentList[listID]->shopListContent;
  row.textTitleNameTMP->setText(good.name);
  row.textSetumei->setText(good.setumei);
  row.textLvUpTitle->setText(L::g(isForSale ? "購入" : "応援"));
  row.textCost->setText(isForSale ? priceText(std::to_string(good.daiyaCost), affordable) : "");
  row.buttonIcon->object().setActive(isForSale);
  row.buttonLVUP->interactable = affordable && (type != 妖精LV2召喚 || MyManager::IsUseOkDowahuLV2());
}

void ListShopContentMane::refreshRowsUpTo(ShopParaType last) {
  if (!object().activeInHierarchy()) return;
  for (int listID = 0; listID < std::ssize(contentList); ++listID) {
    // Relies on the order of the enum: a good declared after `last` is not refreshed.
    if (goodOf(listID) <= last) setTextButtonUpdate(listID);
  }
}

void ListShopContentMane::lvUpButtonUpd() { refreshRowsUpTo(ファイアソード3200); }
void ListShopContentMane::ButtonUpd_id1id2() { refreshRowsUpTo(スキル回復); }

void ListShopContentMane::update() {
  timeUpd_ += Time::deltaTime();
  if (timeUpd_ <= kRefreshInterval) return;
  timeUpd_ = 0;
  ButtonUpd_id1id2();
}

void ListShopContentMane::buttonClick(int listID) {
  lvup(listID);
  // Played whether or not the purchase went through.
  AudioSound::Sound_System_Ok();
}

void ListShopContentMane::lvup(int listID) {
  const ShopParaType type = goodOf(listID);
  const ShopParame good = shopParameMane->getData(type);
  // Tested ahead of the order comparison below, so that 応援 cannot be taken for a pack of swords
  // wherever it stands in the enum.
  if (type == 応援) {
    mainC->windowUIMana->optionMana->optionOuenFromShop();
  } else if (type >= ファイアソード0120) {
    buyFireSwords(type, good.daiyaCost);
  } else {
    if (buyBoost(type, good)) contentList[listID]->pop();
    // All rows: the crystals may no longer suffice for the swords.
    lvUpButtonUpd();
  }
}

// Returns true only when the boost was paid for and started, which is what makes the row bounce.
// The refusals all come before pay(), so a refused boost costs nothing. The conditions are tested
// again here because the row's button may be up to about half a second out of date.
bool ListShopContentMane::buyBoost(ShopParaType type, const ShopParame& good) {
  const auto refuse = [this](std::string_view key) {
    mainC->mainGameUIC->setKeikoku(L::g(key));
    return false;
  };
  if (type == 妖精LV1召喚 && myManaC->isOnPlayerSkill_新妖精LV1) return refuse("使用中です");
  if (type == 妖精LV2召喚 && myManaC->isOnPlayerSkill_新妖精LV2) return refuse("使用中です");
  if (type == 妖精LV2召喚 && !MyManager::IsUseOkDowahuLV2()) return refuse("これ以上は使用できません。");
  if (type == スキル回復 && good.daiyaCost == 0) return false;  // no skill needs it
  if (!pay(good.daiyaCost)) return false;

  switch (type) {
    case 究極コイン:
      mainC->effectC->OnKyuukyokuGetCoin();
      mainC->mainParaMana->AddCoinAndUI(good.i1);
      break;
    case 妖精LV1召喚:
      myManaC->RunDowahuLV1();
      break;
    case 妖精LV2召喚:
      myManaC->RunDowahuLV2();
      break;
    // スキル回復 ends here. So would a new good declared before the swords, until it gets a case of its
    // own.
    default:
      mainC->_PlayerSkillMana->AllRecovery();
  }
  return true;
}

void ListShopContentMane::buyFireSwords(ShopParaType type, int price) {
  const int swords = ShopParameMane::GetFireSordTime(type);
  // The total has to stay below the maximum after the purchase: if that were 1000 and the pack
  // held 120, a value of 879 would pass and 880 be refused. Tested before pay(), so that a refusal
  // takes no crystals.
  if (SaveDatMediator::GetFireSordCheckVal() >= ShopParameMane::FireSordチート対策最大値1 - swords) {
    OverloadWindowMana::ComMesageButton1("", L::g("これ以上購入できません。"), L::gTMP("閉じる"))->SetWH(540, 400);
  } else if (pay(price)) {
    mainC->mainParaMana->getItem46FromShop(swords);
    MainGameUI::CloseBotMainListWindow();
  }
}

}  // namespace quarvel

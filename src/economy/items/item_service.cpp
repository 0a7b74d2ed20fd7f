/*
 * Joins an item's saved level to its table row and serves the result in two ways. Screens get
 * shared objects with texts, cached by id and rebuilt when the level changes; battle code gets
 * bare numbers worked out on each call. A level gained through LVUPITEM_GetItem reaches the
 * running battle only once AllItemUpdate has passed it on to the managers.
 */
#include "economy/items/item_service.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/items/inventory.h"
#include "economy/items/power_up.h"
#include "economy/shop.h"
#include "economy/upgrades/upgrades.h"
#include "engine/lasting.h"
#include "engine/text/number_format.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "save/mediator.h"
#include "skills/player_skills.h"

namespace quarvel {

namespace {

using ItemCache = std::array<KakeraParameMane::Item, ItemID::kCount>;

// The battle asks for values many times a frame. They need no texts, so they pass the cache by.
ItemParame bareItem(int itemID) { return {ItemFuncExtends::GetItemLV(itemID), ItemDataMana::GetItemData_DO(itemID)}; }

std::string potLine(int itemID, std::string_view label) {
  if (KakeraParameMane::GetPara1(itemID) <= 0) return {};
  return fmt::format("{} +{} ", label,
                     L::percent(L::decimal(formatFixed(KakeraParameMane::getPara48_49_50_tubo(itemID), 1))));
}

}  // namespace

KakeraParameMane::Item KakeraParameMane::GetDataFromID(int itemID) {
  Item& cached = lasting<ItemCache>().at(itemID);
  // Only the level is compared, so a change of language has to empty the cache through ChangeLang.
  // A stale entry is replaced, not edited, and holders of the old pointer keep their object.
  if (!cached || cached->lv != ItemFuncExtends::GetItemLV(itemID)) {
    auto item = std::make_shared<ItemParame>(bareItem(itemID));
    item->SetShopStrData();
    cached = std::move(item);
  }
  return cached;
}

KakeraParameMane::Item KakeraParameMane::GetDataFromIndex(int listContentID) {
  const int id = ItemFuncExtends::GetItemID(listContentID);
  // A position past the end yields -1, which falls back to the plain armour, so the caller still
  // gets an item.
  return GetDataFromID(id >= 0 && id < getItemSyuMaxTimes() ? id : ItemID::i01大地の鎧＿);
}

void KakeraParameMane::ChangeLang() { lasting<ItemCache>().fill(nullptr); }

void dropItemTextsOfLanguage() { KakeraParameMane::ChangeLang(); }

double KakeraParameMane::GetPara1(int itemID) { return bareItem(itemID).getParaP1(); }
double KakeraParameMane::GetPara2(int itemID) { return bareItem(itemID).getParaP2(); }
double KakeraParameMane::GetPara1_LV(int itemID, int LV) { return bareItem(itemID).GetParaP1(LV, false); }
double KakeraParameMane::GetPara2_LV(int itemID, int LV) { return bareItem(itemID).GetParaP2(LV); }

double KakeraParameMane::getPara48_49_50_tubo(int itemID) {
  const double cap = GetPara1(itemID);
  // Each unit of GetCry() adds 0.1 up to the item's own value: with a cap of 25, 180 gives 18 and
  // 400 gives 25.
  return cap <= 0.00001f ? 0 : std::min(cap, SaveDatMediator::GetCry() * 0.1);
}

std::string KakeraParameMane::getPara48_hinotybi_str() { return potLine(ItemID::i48火の壺＿＿, L::g("攻撃力")); }
std::string KakeraParameMane::getPara49_koorinotybi_str() { return potLine(ItemID::i49水の壺＿＿, "HP"); }
std::string KakeraParameMane::getPara50_coin_str() { return potLine(ItemID::i50黄金の壺, L::g("コイン")); }

int KakeraParameMane::getItemLv_nkoriItemSum_Hyouziyou() {
  // Each unopened chest counts as one level, since it will yield one item.
  return SaveDatMediator::GetSumItemLv() + ItemFuncExtends::GetLeftNotGetItemStackCount();
}

bool KakeraParameMane::GetCheckCheat() {
  return std::ranges::any_of(ItemDataMana::GetItemData_DO_A(), [](const ItemData_DO& row) {
    const bool isSold = row.itemID == ItemID::i46ファイアーソード;
    const int allowed = isSold ? std::max(row.max, ShopParameMane::FireSordチート対策最大値2) : row.max;
    // A maximum of 0 means no limit. The sum is taken in 64 bits so that a very large maximum plus
    // the tolerance cannot overflow.
    return allowed != 0 && ItemFuncExtends::GetItemLV(row) > std::int64_t{allowed} + kLevelTolerance;
  });
}

ItemGaibuPowerUPMana& KakeraParameMane::GetItemGaibuPowerUPMana() { return lasting<ItemGaibuPowerUPMana>(); }

// Needs a running game, as mainC is used unchecked.
void KakeraParameMane::AllItemUpdate() {
  GetItemGaibuPowerUPMana().UpdateItem();
  mainC->myMana->updateItem();
  mainC->enemyFloorMana->updateItem();
  mainC->parameMane->updateItem();
  mainC->_PlayerSkillMana->UpdateItem();
  mainC->updateItem();
  // Turns a percentage into a factor: a value of 20 becomes 1.2.
  item63_GetBoxRedExtra_ATK = GetPara1(ItemID::i63神秘の赤の鍵) * 0.01 + 1;
  item66_ノックバック軽減 = static_cast<float>(GetPara1(ItemID::i66精霊の指輪) * 0.01f + 1);
}

void KakeraParameMane::LVUPITEM_GetItem(int itemID, bool notAllItemUpdate) {
  SaveDatMediator::AddItemLv(itemID);
  // With `true` the new level is stored but the battle keeps its old values, which suits a batch
  // of items followed by one AllItemUpdate.
  if (!notAllItemUpdate) AllItemUpdate();
}

}  // namespace quarvel

/*
 * Reads and edits the item fields of the cloud record, which is fetched afresh on each call
 * instead of being kept here. Queries go through the const record(), while a change to the chest
 * stack goes through chestsToChange(). Only Check() asks for a save itself; the chest methods
 * leave that to their callers.
 */
#include "economy/items/inventory.h"

#include <fmt/ranges.h>

#include "economy/shop.h"
#include "foundation/ids.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {

namespace {

const SaveV2Data_OnCloud& record() { return SaveDataOnCloud::GetInst_ValChangeOF(); }
std::vector<int>& chestsToChange() { return *SaveDataOnCloud::GetInst_ValChangeON().NotGetItemStack; }

}  // namespace

int ItemFuncExtends::GetItemID(int index) {
  return index >= 0 && index < GetItemIdTypeSum() ? (*record().GetItemIdOrder)[index] : -1;
}

int ItemFuncExtends::GetItemLV(int itemID) { return record().ItemLv ? record().ItemLv->get(itemID) : 0; }

int ItemFuncExtends::GetItemIdTypeSum() { return static_cast<int>(record().GetItemIdOrder->size()); }

std::string ItemFuncExtends::GetItemListStr() {
  if (!record().ItemLv) return "nullエラー";
  std::vector<int> levels;
  for (const auto& [id, level] : *record().ItemLv) {
    if (id < 0 || id >= ItemID::kCount) continue;
    // Growing on demand fills the gaps with zeros and works in whatever order the ids come.
    if (id >= std::ssize(levels)) levels.resize(id + 1);
    levels[id] = level;
  }
  return fmt::format("[{}]", fmt::join(levels, ","));
}

int ItemFuncExtends::GetLeftNotGetItemStackCount() { return static_cast<int>(record().NotGetItemStack->size()); }

bool ItemFuncExtends::setFloor_NotGetItem(int floor) {
  if (GetLeftNotGetItemStackCount() >= kMaxUnopenedChests) return false;
  chestsToChange().push_back(floor);
  return true;
}

int ItemFuncExtends::getFloor_And_Set0_NotGetItem() {
  if (GetLeftNotGetItemStackCount() == 0) return -1;
  std::vector<int>& chests = chestsToChange();
  const int floor = chests.back();
  chests.pop_back();
  return floor;
}

void ItemFuncExtends::Check() {
  const int bought = SaveDatMediator::GetFireSordCheckVal();
  const int owned = std::max(0, GetItemLV(ItemID::i46ファイアーソード));
  // A purchase count at or above the limit restores nothing, so an implausible value cannot hand
  // out levels. With 5 bought and 3 owned, the loop below runs twice.
  if (bought >= ShopParameMane::FireSordチート対策最大値1 || owned >= bought) return;

  for (int level = owned; level < bought; ++level) SaveDatMediator::AddItemLv(ItemID::i46ファイアーソード);
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
}

}  // namespace quarvel

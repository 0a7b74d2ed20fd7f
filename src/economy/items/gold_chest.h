#pragma once

#include <vector>

#include "economy/items/item_table.h"

namespace quarvel {

// One of the three items that a gold chest lets the player choose from.
struct GoldChestOffer {
  const ItemData_DO* row = nullptr;
  int count = 1;  // levels
};

// Draws a gold chest's offers: red-chest choices from floors that rise with every try, filtered by the gold-chest
// table. No offer lifts an item past its maximum.
struct GoldChest {
  static constexpr int kOffers = 3;

  // `BoxLV` is 1 or 2. There are fewer than three offers only when too few items are left to offer.
  static std::vector<GoldChestOffer> drawOffers(int floor, int BoxLV);

  // One try; null when its item is refused. A "status-up" item is a plain armour or sword.
  static const ItemData_DO* GetItemParameAndCheckOKItem_BoxLV1(int floor, bool isStatusUPItem);
  static const ItemData_DO* GetItemParameAndCheckOKItem_BoxLV2(int floor, int sikouTimes, bool isHaveStatusUPItem);
  static bool IsOKItem_BoxLV1(bool isStatusUPItem, int id, int lv);
  static bool IsOKItem_BoxLV2(const ItemData_DO& row) { return row.BoxGold2_Min >= 0; }
  static bool SutetaUPItem(const ItemData_DO& row) { return row.BoxGold1 == ItemData_DO::kGoldStatusUp; }
  // The levels that a level-2 chest offers of the item.
  static int GetItemTimes(const ItemData_DO& row);
};

}  // namespace quarvel

#pragma once

#include <span>
#include <vector>

#include "economy/items/item_service.h"

namespace quarvel {

// Decides which item a red chest raises. This paces the whole item progression: higher floors widen the draw towards
// rare items, each level pushes an item back in the list, and most items have a gate (see ChestGates). Whatever is
// refused becomes the plain armour or sword, or their successors.
struct ItemGetMana {
  using Item = KakeraParameMane::Item;

  // All item ids from common to rare, after the `lvmaxTimes` that are at their maximum.
  struct Ranking {
    std::vector<int> ids;
    int lvmaxTimes = 0;
  };

  // Chooses for a chest of this floor index and changes nothing.
  static Item LVUPITEM_GetItemFromFloorLevel(int floor);
  // Chooses, and raises the item by a level.
  static Item LVUPITEM_GetItemFromFloorLevel_AndGet(int floor);
  // Raises the item by a level. Null unless `onGetData`.
  static Item LVUPITEM_GetItemFromItemID(int itemID, bool onGetData, bool notAllItemUpdate);
  static Item LVUPITEM_GetItemFromItemID(const ItemData_DO& row, bool onGetData, bool notAllItemUpdate) {
    return LVUPITEM_GetItemFromItemID(row.itemID, onGetData, notAllItemUpdate);
  }
  static void LVUPITEM_GetItem(int itemID) { LVUPITEM_GetItemFromItemID(itemID, false, false); }
  static Item GetDataFromID(int itemID) { return KakeraParameMane::GetDataFromID(itemID); }
  static Item GetItem(int itemID) { return GetDataFromID(itemID); }

  // The item is at its maximum, or within `marginLV` levels of it.
  static bool Tool_ItemMaxCheck(int itemID, int marginLV = 0);
  static Ranking GetItemRankID();
  // Draws from the first share `fnum` of the items that can still rise.
  static int GetRandomItemFromRankID(const Ranking& ranking, float fnum);
  // Draws any item but the excluded ("zyogai") one.
  static int GetRandomItemFromRankID_Zyogai(int zyogaiID, const Ranking& ranking, int floor);
  // The correction ("hosei") of a successor at very high levels: itself, or mostly its weaker forerunner `t2`.
  static int ATKHPItemHosei(int itemID, int t2);
  // Draws anew between the plain armour and the plain sword; any other item stays.
  static int Hosei1OR2(int itemID);
};

}  // namespace quarvel

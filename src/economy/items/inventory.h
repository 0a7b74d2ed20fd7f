#pragma once

#include <string>

#include "economy/items/item_table.h"

namespace quarvel {

// The item fields of the cloud record: levels, the order of first acquisition and the stack of unopened red chests.
struct ItemFuncExtends {
  static constexpr int kMaxUnopenedChests = 500;

  // The id at a position of the acquisition order; -1 past the end.
  static int GetItemID(int index);
  static int GetItemLV(int itemID);
  static int GetItemLV(const ItemData_DO& row) { return GetItemLV(row.itemID); }
  // The number of kinds owned.
  static int GetItemIdTypeSum();
  // "[3,0,12]": the levels by id, up to the highest id owned.
  static std::string GetItemListStr();

  static int GetLeftNotGetItemStackCount();
  // False when the stack is full.
  [[nodiscard]] static bool setFloor_NotGetItem(int floor);
  // Takes the newest chest's floor index; -1 when there is none.
  static int getFloor_And_Set0_NotGetItem();

  // At start-up: gives back bought fire swords that the save has lost.
  static void Check();
};

}  // namespace quarvel

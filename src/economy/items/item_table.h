#pragma once

#include <string>
#include <vector>

namespace quarvel {

class TableFile;

// What the tables say of one item. docs/content.md explains the columns.
struct ItemData_DO {
  // Values of BoxGold1 that restrict a gold chest's offer; any other leaves it free.
  static constexpr int kGoldStatusUp = 2;
  static constexpr int kGoldUpToLevel = 3;
  static constexpr int kGoldNever = 4;

  int itemID = 0;
  float droprank = 0;   // a low rank is common
  float droprank2 = 0;  // how fast the item's levels make it rarer
  double plusPara = 0;  // value per level
  double plusPara2 = 0;
  double plusLimitPara = 0;  // value per level past the limit line
  double plusLimitLine = 0;
  int max = 0;              // 0 for no maximum
  std::string prameMaeStr;  // key of the text before ("mae") the value
  std::string prameAtoStr;  // the text after ("ato") it
  int sort = 0;
  int BoxGold1 = 0;
  int BoxGold1_GetLV = 0;
  float BoxGold2_Min = 0;  // levels from a level-2 gold chest; negative when the item is not meant for one
  float BoxGold2_Max = 0;

  const std::string& GetName() const;
};

// An item's highest level; 0 for no maximum.
struct ItemData_DO_Max {
  int ID = 0;
  int max = 0;
};

// The item table joined with the gold-chest table, indexed by item id and read on first use.
class ItemDataMana {
 public:
  static void ItemDataInit() { GetItemData_DO_A(); }
  static void ItemDataInit_MaxA() { GetItemData_DO_MaxA(); }
  static const std::vector<ItemData_DO>& GetItemData_DO_A();
  static const std::vector<ItemData_DO_Max>& GetItemData_DO_MaxA();
  static const ItemData_DO& GetItemData_DO(int itemID) { return GetItemData_DO_A().at(itemID); }
  static int GetItemTimes() { return static_cast<int>(GetItemData_DO_A().size()); }

  // Throws a TableError for a row that the game could not use.
  static std::vector<ItemData_DO> join(const TableFile& items, const TableFile& goldChests);
};

}  // namespace quarvel

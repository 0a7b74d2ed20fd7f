#pragma once

#include <string>

#include "economy/items/item_table.h"

namespace quarvel {

// One item at one level: the value of its effect, and its texts.
class ItemParame {
 public:
  ItemParame(int level, const ItemData_DO& row);

  int itemID;
  const ItemData_DO* itemData_DO;
  int lv;
  int lvmax;  // 0 for no maximum

  std::string name;             // with the level
  std::string setumei;          // description
  std::string paraStr;          // the value, and what outside ("gaibu") power-ups add to it
  std::string paraStr_NoGaibu;  // the value alone

  const std::string& GetName() const { return itemData_DO->GetName(); }
  // The main value at a level. The flag adds the magic stone's bonus levels and the soldier skill's factor.
  double GetParaP1(int level, bool okGaibuPowerUp) const;
  double getParaP1() const { return GetParaP1(lv, true); }
  // The second value, which only the fire sword has: its attack percentage.
  double GetParaP2(int level) const;
  double getParaP2() const { return GetParaP2(lv); }

  void SetShopStrData();

 private:
  int capped(int level) const { return lvmax != 0 && level > lvmax ? lvmax : level; }
};

}  // namespace quarvel

#pragma once

#include "economy/items/inventory.h"
#include "save/counters.h"
#include "skills/skill_table.h"
#include "support/save_fixture.h"

namespace quarvel {

// A new game's save and the tables, with no scene: enough to ask what things are worth and what chests hold.
class ItemTest : public SaveTest {
 protected:
  ItemTest() { SolSkillDataMana::IsInit(); }

  static int levelOf(int itemID) { return ItemFuncExtends::GetItemLV(itemID); }
  static void setLevel(int itemID, int level) { (*cloud().ItemLv)[itemID] = level; }
  static int maxOf(int itemID) { return ItemDataMana::GetItemData_DO(itemID).max; }
};

}  // namespace quarvel

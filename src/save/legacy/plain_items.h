#pragma once

#include <vector>

namespace quarvel {

// Brings the items and unopened chests of the oldest saves into the legacy item record, where that has none.
class ItemDataVarChange {
 public:
  // Once a run. Throws when a converted array cannot be stored back.
  static void dataLoad_dataRefactoring();

  // What the conversion has found, empty when it had no need to look: the item ids in the order of finding (-1 is an
  // unused slot), and the levels by item id.
  static std::vector<int> getItemIDA() { return getItemID; }
  static std::vector<int> getItemLVA() { return itemIDLV; }

 private:
  static void qorAwake();

  static inline std::vector<int> getItemID;
  static inline std::vector<int> itemIDLV;
  static inline bool dataLoad_dataRefactoringOK = false;
};

}  // namespace quarvel

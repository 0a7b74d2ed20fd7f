#pragma once

namespace quarvel {

// Brings the items and unopened chests of the oldest saves into the legacy item record, where that has none.
class ItemDataVarChange {
 public:
  // Once a run. Throws when a converted array cannot be stored back.
  static void dataLoad_dataRefactoring();

 private:
  static inline bool dataLoad_dataRefactoringOK = false;
};

}  // namespace quarvel

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/numbers/big_number.h"

// The numbered key-store files in which earlier versions saved, as the migration reads them. Each is loaded by the
// first call of its `inst`, after repair from its backup if need be. A member is read only while the save record that
// it feeds has no value for it; an empty array stands for a missing one.
namespace quarvel {

// Coins, levels, the quest and the item power-ups.
class DataVIro7 {
 public:
  static DataVIro7& inst();
  // Takes the coins of the oldest saves, or deletes them once they are migrated. Once a run.
  void dataLoad_dataRefactoring();

  std::vector<double> keO12;
  std::vector<int> gaibu;
  std::optional<BigDoubleQOR> coinExp;
  std::optional<BigDoubleQOR> coinRuikeiExp;
  std::optional<BigDoubleQOR> coinRuikeiSumExp;
  std::vector<int> heroSkillLV;
  std::vector<int> lvMy;

 private:
  DataVIro7();

  bool dataLoad_dataRefactoringOK = false;
};

// The language, the launch times, the drop table and the network id.
class DataVIro13 {
 public:
  static constexpr int kNoLanguage = -2;

  static DataVIro13& inst();
  // Takes the launch time and drop table of the oldest saves, or deletes them once they are migrated. Once a run.
  void dataLoad_dataRefactoring();

  int setLange = kNoLanguage;
  std::vector<double> startTime;
  std::vector<int> enemyDropItemInfo;
  std::vector<double> nidA;

 private:
  DataVIro13();

  bool dataLoad_dataRefactoringOK = false;
};

// Items and unopened chests.
class DataVIro73 {
 public:
  static DataVIro73& inst();

  std::vector<int> itemID;  // In the order of finding; -1 is an unused slot.
  std::vector<int> itemLV;  // By item id.
  std::vector<int> notGetItemData;
  std::vector<int> boxGoldLV2Stack;

 private:
  DataVIro73();
};

// The counter arrays, the version history and the player's ids.
class DataVIro81 {
 public:
  static DataVIro81& inst();
  // Whether start-up has loaded it yet; unlike `inst`, this loads nothing.
  static bool exists() { return exists_; }

  const std::string& UUID_r() const { return UUID; }
  void UUID_w(std::string value) { UUID = std::move(value); }
  const std::string& PlayFabID_r() const { return PlayFabID; }
  void PlayFabID_w(std::string value) { PlayFabID = std::move(value); }
  const std::string& versionStr_r() const { return versionStr; }
  void versionStr_w(std::string value) { versionStr = std::move(value); }

  std::vector<double> gei;
  std::vector<int> bfo25;
  std::vector<double> pto15;
  std::vector<double> sin50;
  std::string versionStr;  // Such as "1.2.3,1.2.4".
  std::string UUID;
  std::string PlayFabID;

 private:
  DataVIro81();

  static inline bool exists_ = false;
};

// Iranai: not needed. Values that were never backed up.
class DataVIroIranai {
 public:
  static DataVIroIranai& Inst();
  static inline bool LoadOn = false;  // It has been loaded.

  int LVUPButtonType = 0;
  std::vector<int> FloorTime;

 private:
  DataVIroIranai();
};

}  // namespace quarvel

// The levels and the quest of the oldest saves, which kept each value under a plain identifier of its own. They are
// handed to the migration, and deleted at a later start, once the cloud record holds them.

#include "economy/quests/quest_manager.h"
#include "economy/upgrades/upgrades.h"
#include "save/files/key_store_access.h"
#include "save/legacy/legacy_records.h"
#include "save/records/save_data.h"

namespace quarvel {

namespace {

// Codes of `OldDataDeleteCheckFlag`. An unreadable value is never deleted.
constexpr int kLevelsUnreadable = 47802054;
constexpr int kLevelsDeleted = 47803054;
constexpr int kQuestUnreadable = 44502083;
constexpr int kQuestDeleted = 44503083;

constexpr int kQuestFile = 98;
constexpr int kQuestSlots = 12;
constexpr std::string_view kGoalKeys[] = {"kuriaLine", "housyuRedTkarabakoFloor", "housyuRedTkarabakoTimes",
                                          "housyuKurisutaru"};
constexpr std::string_view kQuestCounterKeys[] = {"kuestGetCrystal", "kueStartTimes", "kuesutoBestFloorSum2",
                                                  "kuestStartTime",  "kuesutoChTime", "kuestMaxTime",
                                                  "kuesutoBestFloor"};

void addCode(int code) { SaveDataNoCloud::GetInst_ValChangeON().OldDataDeleteCheckFlag->insert(code); }

// True the one time that the values are to be deleted.
bool claimDeletion(int deleted, int unreadable) {
  const IntSet& codes = *SaveDataNoCloud::GetInst_ValChangeOF().OldDataDeleteCheckFlag;
  if (codes.contains(deleted) || codes.contains(unreadable)) return false;
  addCode(deleted);
  return true;
}

// The first identifier stands for the group.
void deleteGroup(std::span<const std::string_view> keys) {
  if (KeyStoreSousa::FileCheck(keys.front())) std::ranges::for_each(keys, KeyStoreSousa::Delete);
}

void moveQuestGoals() {
  if (!KeyStoreSousa::FileCheck(kGoalKeys[0])) return;
  try {
    for (const std::string_view key : kGoalKeys) {
      KeyStoreVarIro::SaveTag(KeyStoreVarIro::LoadIntArray_SaveV2に移行した関数(0, key), kQuestFile, key);
    }
  } catch (const std::exception&) {
    addCode(kQuestUnreadable);
  }
}

// An array that was really stored does not end in 0.
void loadQuestCounters(std::vector<double>& slots) {
  if (!slots.empty() && slots.back() != 0) return;
  slots = KeyStoreVarIro::LoadDoubleArray_SaveV2に移行した関数(kQuestSlots, "kuesutoOn");
  if (slots.back() != 0) return;

  const auto total = [](int index) -> double {
    return KeyStoreVarIro::LoadInt_SaveV2に移行した関数(0, kQuestCounterKeys[index]);
  };
  slots = {total(0), total(1), total(2), 0, 0, 0, 0, 0, -1, -1, -1, -1};
}

}  // namespace

void ParameMane::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK_, true)) return;
  const SaveV2Data_OnCloud& cloud = SaveDataOnCloud::GetInst_ValChangeOF();
  DataVIro7& legacy = DataVIro7::inst();

  if (!cloud.HeroSkillLv && (legacy.heroSkillLV.empty() || legacy.heroSkillLV[0] == 0)) {
    legacy.heroSkillLV = KeyStoreVarIro::LoadIntArray_SaveV2に移行した関数(kEntryCount, "heroSkillLV");
    if (legacy.heroSkillLV[kEntryHero] == 0) legacy.heroSkillLV[kEntryHero] = 1;
  }
  if (!cloud.SoldierLv) {
    if (legacy.lvMy.empty()) legacy.lvMy = KeyStoreVarIro::LoadIntArray_SaveV2に移行した関数(kSoldierKinds, "lvMy");
  } else if (cloud.HeroSkillLv && claimDeletion(kLevelsDeleted, kLevelsUnreadable)) {
    KeyStoreSousa::Delete("heroSkillLV");
    KeyStoreSousa::Delete("lvMy");
  }
}

void KuesutoMana::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK_, true)) return;
  if (SaveDataOnCloud::GetInst_ValChangeOF().guildBousiQuest && claimDeletion(kQuestDeleted, kQuestUnreadable)) {
    deleteGroup(kGoalKeys);
    KeyStoreSousa::Delete("kuesutoOn");
    deleteGroup(kQuestCounterKeys);
  } else {
    moveQuestGoals();
    loadQuestCounters(DataVIro7::inst().keO12);
  }
}

}  // namespace quarvel

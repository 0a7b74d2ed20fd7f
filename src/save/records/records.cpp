/*
 * Gives the save records their start-up, time-stamping and restoring behaviour. A new record goes
 * through DataInit and then RunInit, a loaded one through RunInit alone. Write requests go to the
 * singleton that owns the record.
 */
#include "save/records/records.h"

#include "foundation/system/clock.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// Creates a default value in each empty member and leaves a filled one alone, so loaded data
// survives.
template <class... T>
void createMissing(std::optional<T>&... members) {
  ((members ? *members : members.emplace()), ...);
}

}  // namespace

void SaveV2DataExt::DataInit() {
  SaveDataCreateTime = QORTime::GetNowTime();
  SaveDataCreateServerTime = 0;
  SaveDataUpdateTime = 0;
}

void SaveV2DataExt::BeforeSave() { SaveDataUpdateTime = QORTime::GetNowTime(); }

void SaveV2Data_OnCloud::RunInit() { createMissing(SolSkill_Aoi, SolSkill_Aka, EnemyDropOtherItem); }

void SaveV2Data_OnCloud::AppCloseAndDataSaveAllCheck() { SaveDataOnCloud::mana().Save(DataSaveType::Fast); }

void SaveV2Data_OnCloud::restoreFrom(const SaveV2Data_OnCloud& backup) {
  // std::pair copies both members, since the assignment overwrites the whole record.
  const auto kept = std::pair(keptInts28, keptText29);
  *this = backup;
  std::tie(keptInts28, keptText29) = kept;
}

void SaveV2Data_NoCloud::RunInit() {
  createMissing(SaveTempHash, Option, bugReportCheck, OldDataDeleteCheckFlag, EventFirstActID, IsStopSyutugekiSolList,
                SkillDamageMax, SkillDamageBestMax);
}

void SaveV2Data_NoCloud::AppCloseAndDataSaveAllCheck() { SaveDataNoCloud::mana().Save(DataSaveType::Fast); }

}  // namespace quarvel

/*
 * Keeps the records that start-up hands over, so that one call can have them write their changes.
 */
#include "save/files/save_registry.h"

#include "engine/application.h"
#include "foundation/scene/frame_callbacks.h"
#include "save/records/records.h"
#include "save/records/save_data.h"

namespace quarvel {

Task<> SaveDataMana::InitDataLoad(PlayerIDManaExt* playerIDMana, std::vector<SaveV2DataExt*> saveDataA) {
  // The flag is set before the wait, so a second call during that frame already returns here.
  if (std::exchange(isInit, true)) co_return;
  SaveDataA = std::move(saveDataA);
  playerIds_ = playerIDMana;
  Application::saveAtOnce = &SaveManaStaticCommonClass::SaveAllAtOnce;
  co_await nextFrame();
}

void SaveDataMana::AppCloseAndDataSaveAllCheck() {
  for (SaveV2DataExt* record : SaveDataA) record->AppCloseAndDataSaveAllCheck();
}

bool SaveDataMana::IsAvailable() { return !LifeApp::IsQuit(); }

}  // namespace quarvel

/*
 * Runs the start-up conversions of the oldest saves in a fixed order, then counts down to the
 * moment when the carried-over data is reported as ready.
 */
#include "save/legacy/conversion.h"

#include "app/title/title_flow.h"
#include "economy/hub.h"
#include "economy/quests/quest_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/frame_time.h"
#include "save/app_version.h"
#include "save/legacy/plain_values.h"
#include "skills/soldier_skills.h"

namespace quarvel {

static_assert(AppSystemDataInit::AppVerStr == MainParameMana::currentVar &&
                  AppSystemDataInit::AppVerInt == MainParameMana::currentVarInt &&
                  AppSystemDataInit::LastReviewAppVerInt == MainParameMana::rebyuMinVarInt,
              "The economy and the save disagree about the app's version");

void SaveDataVIroMana::Init() {
  kuesutoMana->dataLoad_dataRefactoring();
  parameMana->dataLoad_dataRefactoring();
  SoldierSkillMana::dataLoad_dataRefactoring();
  convertPlainValues();
  // Set last, so it stays false if a conversion throws.
  dataLoad_dataRefactoringOK = true;
}

void SaveDataVIroMana::update() {
  if (itemHikitugiInit) return;
  ItemFuncInitTimer -= Time::deltaTime();
  // Needs both the elapsed second and the flag of `firstLoad`; whichever comes later decides.
  itemHikitugiInit = ItemFuncInitTimer <= 0 && firstLoad->firstInit2Init;
}

}  // namespace quarvel

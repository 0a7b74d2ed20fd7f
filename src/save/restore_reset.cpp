/*
 * Ends the current run in the save data: the run's coins and counters are added to running totals
 * and zeroed, hero and soldier levels are reset, and stored units, red chests and the timed quest
 * are dropped. Both save records are marked as changed, but the function itself requests no write.
 */
#include "battle/enemies/enemy_manager.h"
#include "economy/items/item_service.h"
#include "foundation/ids.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/legacy/conversion.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

void moveIntoTotal(const auto& run, const auto& total) {
  // The total must grow before the run counter is cleared: a run of 40 on a total of 100 leaves
  // 140 and 0.
  total(total() + run());
  run(0);
}

void closeRunCounters() {
  moveIntoTotal(Counters::playTime_pto4, Counters::playTimeSum_pto5);
  moveIntoTotal(Counters::敵死亡_gei16, Counters::累計敵死亡_gei17);
  moveIntoTotal(Counters::敵作成_gei18, Counters::累計敵作成_gei19);
  Counters::resetTimes_pto7(counterToInt(Counters::resetTimes_pto7() + 1.0));
  Counters::gameResetVarInt_pto10(AppSystemDataInit::AppVerInt);
  Counters::bestFloorSum_gei6(Counters::bestFloorOrBestFloorSum());
  Counters::bestFloor_bfo0(1);
  Counters::getItemBestFloor_bfo1(0);
}

}  // namespace

void SaveDataVIroMana::HukugenGoKyouseiDataReset() {
  SaveDatMediator::SetCoin(std::max(0.0, std::floor(KakeraParameMane::GetPara1(ItemID::i36金の箱))));
  // The run's coins must be added before they are zeroed, or they would be lost.
  SaveDatMediator::coinRuikeiSumExp().plu(SaveDatMediator::coinRuikeiExp());
  SaveDatMediator::coinRuikeiExp().set(0.0);
  SaveDatMediator::ResetHeroSkillLV();
  SaveDatMediator::ResetSoldierLV();
  SaveDataNoCloud::GetInst_ValChangeON().myUnitDataList.reset();
  closeRunCounters();
  EnemyFloorManager::ReInitEnemyDropItemInfo(false);

  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  record.NotGetItemStack->clear();
  record.guildBousiQuest->kuesutoOn = 0;
  record.FloorTime->clear();
}

}  // namespace quarvel

#include "save/legacy/plain_values.h"

#include "save/counters.h"
#include "save/key_store_access.h"
#include "save/legacy/legacy_records.h"
#include "save/legacy/plain_items.h"
#include "save/save_data.h"
#include "save/starting_values.h"

namespace quarvel {
namespace {

using Store = KeyStoreVarIro;
using Counters = DataVIro81Wrapper;

// Codes of `OldDataDeleteCheckFlag`.
constexpr int kCoinsDeleted = 47803007;
constexpr int kLaunchTimeUnreadable = 47802013;  // Set by earlier versions only; it blocks the deletion for good.
constexpr int kLaunchTimeDeleted = 47803013;
constexpr int kCountersDeleted = 57803081;

constexpr double kUnreadableCoins = -999999;

const SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }

bool hasCode(int code) { return SaveDataNoCloud::GetInst_ValChangeOF().OldDataDeleteCheckFlag->contains(code); }

// False when the code was there already.
bool addCode(int code) {
  return !hasCode(code) && SaveDataNoCloud::GetInst_ValChangeON().OldDataDeleteCheckFlag->insert(code);
}

void deleteAll(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) KeyStoreSousa::Delete(key);
}

void convertCoins(std::optional<BigDoubleQOR>& legacy, std::string_view key, double ifUnreadable) {
  if (!legacy || legacy->getMonitorData() != 0 || !KeyStoreSousa::FileCheck(key)) return;
  legacy->set(Store::LoadDoubleIfErrorInit_SaveV2に移行した関数(0, key, ifUnreadable));
}

// A counter array that was really stored has something other than 0 in its marker slot.
template <class T>
bool unsetIfBlank(std::vector<T>& slots, int markerSlot) {
  if (slots[markerSlot] != 0) return false;
  std::ranges::fill(slots, kUnsetCounter);
  return true;
}

void chooseCounterArrays(DataVIro81& legacy) {
  if (!cloud().pto15 && (legacy.pto15.empty() || legacy.pto15[0] != kUnsetCounter)) {
    legacy.pto15 = Store::LoadDoubleArray(kPto15Slots, "pto");
    unsetIfBlank(legacy.pto15, 0);
  }
  if (!cloud().bfo25 && legacy.bfo25.empty()) {
    // Before it was an array, this identifier held the best floor alone.
    legacy.bfo25 = Store::LoadIntArray(kBfo25Slots, "bestFloor");
    if (unsetIfBlank(legacy.bfo25, 20)) legacy.bfo25[0] = std::max(Store::LoadInt(1, "bestFloor"), 1);
  }
  if (!cloud().gei && (legacy.gei.empty() || legacy.gei[0] == 0)) {
    legacy.gei = Store::LoadDoubleArray(kGeiSlots, "enmm");
    unsetIfBlank(legacy.gei, 0);
  }
  if (!cloud().sin50) {
    legacy.sin50.resize(kSin50Slots, kUnsetCounter);
    unsetIfBlank(legacy.sin50, kSin50Slots - 1);
  }
}

template <class T>
bool isUnset(const std::vector<T>& slots, int slot) {
  return slot < std::ssize(slots) && counterToInt(slots[slot]) == kUnsetCounter;
}

template <class T>
void fillInt(std::vector<T>& slots, int slot, std::string_view key, int fallback = 0) {
  if (isUnset(slots, slot)) slots[slot] = Store::LoadInt(fallback, key);
}

void fillFloat(std::vector<double>& slots, int slot, std::string_view key) {
  if (isUnset(slots, slot)) slots[slot] = Store::LoadFloat(0, key);
}

void fillGei(std::vector<double>& gei, const std::vector<int>& bfo25) {
  constexpr int kBestFloorEver = Counters::bestFloorSum_gei6.slot;
  fillInt(gei, Counters::useCrystal_gei4.slot, "useCrystal");
  fillInt(gei, kBestFloorEver, "bestFloorSum", 1);
  if (kBestFloorEver < std::ssize(gei) && !bfo25.empty()) {
    gei[kBestFloorEver] = std::max<double>(gei[kBestFloorEver], bfo25[Counters::bestFloor_bfo0.slot]);
  }
  fillInt(gei, Counters::notBuyGetCrystal_gei5.slot, "notBuyGetCrystal");
  fillInt(gei, Counters::アイテム獲得最高階_gei15.slot, "bestDropGetFloor");

  // Enemies killed and created, in the run and before it.
  constexpr int kFirstEnemySlot = Counters::敵死亡_gei16.slot;
  constexpr int kEnemySlots = 4;
  if (isUnset(gei, kFirstEnemySlot)) {
    std::copy_n(Store::LoadDoubleArray(kEnemySlots, "eneD").begin(),
                std::min<std::ptrdiff_t>(kEnemySlots, std::ssize(gei) - kFirstEnemySlot),
                gei.begin() + kFirstEnemySlot);
  }
}

void fillCounterSlots(DataVIro81& legacy) {
  if (!cloud().gei) fillGei(legacy.gei, legacy.bfo25);
  if (!cloud().bfo25) {
    fillInt(legacy.bfo25, Counters::crystalBfo25_bfo4.slot, "crystal");
    fillInt(legacy.bfo25, Counters::heroMakeSum_bfo5.slot, "heroMakeSum");
  }
  if (!cloud().pto15) {
    fillFloat(legacy.pto15, Counters::playTime_pto4.slot, "playTime");
    fillFloat(legacy.pto15, Counters::playTimeSum_pto5.slot, "playTimeSum");
    fillInt(legacy.pto15, Counters::kidouTimes_pto6.slot, "kidouTimes");
    fillInt(legacy.pto15, Counters::resetTimes_pto7.slot, "resetTimes");
  }
}

// The stored versions, joined by commas up to the first empty one after the first.
std::string plainVersionText() {
  constexpr int kVersionSlots = 250;
  const std::vector<std::string> versions = Store::LoadStringArray(kVersionSlots, "versionStr");
  const auto end = std::find(versions.begin() + 1, versions.end(), "");
  return fmt::format("{}", fmt::join(versions.begin(), end, ","));
}

}  // namespace

void DataVIro7::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  if (!cloud().CoinRuikei) convertCoins(coinRuikeiExp, "coinRuikei", 0);
  if (!cloud().CoinRuikeiSum) convertCoins(coinRuikeiSumExp, "coinRuikeiSum", 0);
  if (!cloud().Coin) convertCoins(coinExp, "coin", kUnreadableCoins);

  const bool migrated = cloud().Coin && cloud().CoinRuikei && cloud().CoinRuikeiSum;
  if (migrated && addCode(kCoinsDeleted)) deleteAll({"coinRuikei", "coinRuikeiSum", "coin"});
}

void DataVIro13::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  if (!cloud().AppRunTime && startTime.empty()) startTime = {Store::LoadDouble(0, "startTime"), 0, 0};
  if (!cloud().EnemyDropItem && enemyDropItemInfo.empty()) {
    enemyDropItemInfo = Store::LoadIntArray(0, "enemyDropItemInfo");
  }

  const bool migrated = cloud().AppRunTime && cloud().EnemyDropItem;
  if (migrated && !hasCode(kLaunchTimeUnreadable) && addCode(kLaunchTimeDeleted)) {
    deleteAll({"startTime", "enemyDropItemInfo", "enemyDropItemGetInfo"});
  }
}

void DataVIro81Wrapper::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  DataVIro81& legacy = DataVIro81::inst();
  chooseCounterArrays(legacy);
  fillCounterSlots(legacy);
  if (!cloud().VerList && legacy.versionStr.empty()) legacy.versionStr = plainVersionText();

  const bool migrated = cloud().VerList && cloud().gei && cloud().bfo25 && cloud().pto15;
  if (migrated && addCode(kCountersDeleted)) {
    deleteAll({"ccpem", "piua", "ccpeg", "bestDropGetFloor", "crystal", "heroMakeSum", "playTime", "playTimeSum",
               "kidouTimes", "resetTimes", "adDougaTimes", "adCloseDougaTimes", "gameResetVarInt"});
    if (KeyStoreSousa::FileCheck("myID")) deleteAll({"myID", "myHP", "myATK", "myX", "myY"});
  }
}

void convertPlainValues() {
  DataVIro7::inst().dataLoad_dataRefactoring();
  DataVIro13::inst().dataLoad_dataRefactoring();
  DataVIro81Wrapper::dataLoad_dataRefactoring();
  ItemDataVarChange::dataLoad_dataRefactoring();
}

}  // namespace quarvel

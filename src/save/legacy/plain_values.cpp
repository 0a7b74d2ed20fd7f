/*
 * Fills the legacy records from the plain keys of the oldest saves, so that the migration finds
 * those values where it reads all others. Each conversion acts at most once a run and converts
 * only what the save record still lacks. Counter arrays come before the single counters, because
 * only counters left unset are filled from their own keys. Once the save record holds the data, a
 * start-up deletes plain keys and notes that with a code in the device record.
 */
#include "save/legacy/plain_values.h"

#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/legacy/legacy_records.h"
#include "save/legacy/plain_items.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

using Store = KeyStoreVarIro;
using Counters = DataVIro81Wrapper;

// Codes of `OldDataDeleteCheckFlag`.
constexpr int kCoinsDeleted = 47803007;
constexpr int kLaunchTimeUnreadable = 47802013;  // Set by earlier versions only; it blocks the deletion for good.
constexpr int kLaunchTimeDeleted = 47803013;
constexpr int kCountersDeleted = 57803081;

// Used for the coin balance alone; an unreadable total becomes 0.
constexpr double kUnreadableCoins = -999999;

const SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }

bool hasCode(int code) { return SaveDataNoCloud::GetInst_ValChangeOF().OldDataDeleteCheckFlag->contains(code); }

// False when the code was there already.
bool addCode(int code) {
  // Write access is requested only for a new code, so a known one does not touch the device
  // record.
  return !hasCode(code) && SaveDataNoCloud::GetInst_ValChangeON().OldDataDeleteCheckFlag->insert(code);
}

void deleteAll(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) KeyStoreSousa::Delete(key);
}

void convertCoins(std::optional<BigDoubleQOR>& legacy, std::string_view key, double ifUnreadable) {
  // Leaves alone coins that were not loaded because the save record has them, a legacy amount
  // other than 0, and a key that is not there.
  if (!legacy || legacy->getMonitorData() != 0 || !KeyStoreSousa::FileCheck(key)) return;
  legacy->set(Store::LoadDoubleIfErrorInit_SaveV2に移行した関数(0, key, ifUnreadable));
}

// A counter array that was really stored has something other than 0 in its marker slot.
template <class T>
bool unsetIfBlank(std::vector<T>& slots, int markerSlot) {
  // With 0 in the marker slot the whole array is taken as never stored, and each slot becomes
  // `kUnsetCounter`, which lets `fillInt` and `fillFloat` read the older keys. Otherwise a 0 in
  // another slot is a real count and stays.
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
    // A stored single best floor of 37 stays 37, while 0 or a missing one becomes 1.
    if (unsetIfBlank(legacy.bfo25, 20)) legacy.bfo25[0] = std::max(Store::LoadInt(1, "bestFloor"), 1);
  }
  if (!cloud().gei && (legacy.gei.empty() || legacy.gei[0] == 0)) {
    legacy.gei = Store::LoadDoubleArray(kGeiSlots, "enmm");
    unsetIfBlank(legacy.gei, 0);
  }
  if (!cloud().sin50) {
    // No older key is read for this array: missing slots are only marked as unset.
    legacy.sin50.resize(kSin50Slots, kUnsetCounter);
    unsetIfBlank(legacy.sin50, kSin50Slots - 1);
  }
}

bool isUnset(const auto& counter) { return counterToInt(counter()) == kUnsetCounter; }

void fillInt(const auto& counter, std::string_view key, int fallback = 0) {
  if (isUnset(counter)) counter(Store::LoadInt(fallback, key));
}

void fillFloat(const auto& counter, std::string_view key) {
  if (isUnset(counter)) counter(Store::LoadFloat(0, key));
}

void fillGei() {
  const auto& bestFloorEver = Counters::bestFloorSum_gei6_OldKeyStore;
  fillInt(Counters::useCrystal_gei4_OldKeyStore, "useCrystal");
  fillInt(bestFloorEver, "bestFloorSum", 1);
  // Needs the best floor that `chooseCounterArrays` may just have recovered. With 40 stored here
  // and a best floor of 55, the result is 55.
  bestFloorEver(std::max(bestFloorEver(), Counters::bestFloor_bfo0_OldKeyStore()));
  fillInt(Counters::notBuyGetCrystal_gei5_OldKeyStore, "notBuyGetCrystal");
  fillInt(Counters::アイテム獲得最高階_gei15_OldKeyStore, "bestDropGetFloor");

  // One counter answers for all four, since they were stored together in one array.
  if (!isUnset(Counters::敵死亡_gei16_OldKeyStore)) return;
  const std::vector<double> enemies = Store::LoadDoubleArray(4, "eneD");
  Counters::敵死亡_gei16_OldKeyStore(enemies[0]);
  Counters::累計敵死亡_gei17_OldKeyStore(enemies[1]);
  Counters::敵作成_gei18_OldKeyStore(enemies[2]);
  Counters::累計敵作成_gei19_OldKeyStore(enemies[3]);
}

void fillCounterSlots() {
  if (!cloud().gei) fillGei();
  if (!cloud().bfo25) {
    fillInt(Counters::crystalBfo25_bfo4_OldKeyStore, "crystal");
    fillInt(Counters::heroMakeSum_bfo5_OldKeyStore, "heroMakeSum");
  }
  if (!cloud().pto15) {
    fillFloat(Counters::playTime_pto4_OldKeyStore, "playTime");
    fillFloat(Counters::playTimeSum_pto5_OldKeyStore, "playTimeSum");
    fillInt(Counters::kidouTimes_pto6_OldKeyStore, "kidouTimes");
    fillInt(Counters::resetTimes_pto7_OldKeyStore, "resetTimes");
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

  // At the start-up that converts, the converted members are still null, because the migration
  // runs afterwards. The plain keys thus go at a later start-up at the earliest, when the save
  // record has all three amounts.
  const bool migrated = cloud().Coin && cloud().CoinRuikei && cloud().CoinRuikeiSum;
  if (migrated && addCode(kCoinsDeleted)) deleteAll({"coinRuikei", "coinRuikeiSum", "coin"});
}

void DataVIro13::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  // The single launch time becomes the first of three slots.
  if (!cloud().AppRunTime && startTime.empty()) startTime = {Store::LoadDouble(0, "startTime"), 0, 0};
  if (!cloud().EnemyDropItem && enemyDropItemInfo.empty()) {
    enemyDropItemInfo = Store::LoadIntArray(0, "enemyDropItemInfo");
  }

  const bool migrated = cloud().AppRunTime && cloud().EnemyDropItem;
  // The blocking code must be tested first; otherwise `addCode` would note a deletion that does
  // not take place.
  if (migrated && !hasCode(kLaunchTimeUnreadable) && addCode(kLaunchTimeDeleted)) {
    deleteAll({"startTime", "enemyDropItemInfo", "enemyDropItemGetInfo"});
  }
}

void DataVIro81Wrapper::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  DataVIro81& legacy = DataVIro81::inst();
  chooseCounterArrays(legacy);
  fillCounterSlots();
  if (!cloud().VerList && legacy.versionStr_r().empty()) legacy.versionStr_w(plainVersionText());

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
  // Comes last, because its recovery of lost item levels asks for the total play time, a counter
  // that the step above may have to convert first.
  ItemDataVarChange::dataLoad_dataRefactoring();
}

}  // namespace quarvel

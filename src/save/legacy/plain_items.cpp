#include "save/legacy/plain_items.h"

#include <numeric>

#include "economy/items/item_table.h"
#include "engine/log.h"
#include "foundation/ids.h"
#include "online/ids/player_id.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/legacy/legacy_records.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// A stored level array has 300 slots, and an item's level is at slot 150 + id.
constexpr int kItemSlots = 150;
constexpr int kFirstLevelSlot = 150;
constexpr int kLevelSlots = kFirstLevelSlot + kItemSlots;
constexpr int kUnusedSlot = -1;

bool anyNonZero(std::span<const int> slots) {
  return std::ranges::any_of(slots, [](int value) { return value != 0; });
}

std::int64_t sum(const std::vector<int>& slots) {
  return std::accumulate(slots.begin(), slots.end(), std::int64_t{0},
                         [](std::int64_t total, int value) { return value == kUnusedSlot ? total : total + value; });
}

// Levels once began at slot 0, then at 100. Moves those in [from, to) up to `to`, unless newer ones are there.
void moveLevelsUp(std::vector<int>& slots, int from, int to, std::string_view key) {
  const std::span<int> older = std::span(slots).subspan(from, to - from);
  const std::span<int> newer = std::span(slots).subspan(to);
  if (!anyNonZero(older)) return;
  if (!anyNonZero(newer)) std::ranges::copy(older, newer.begin());
  std::ranges::fill(older, 0);
  KeyStoreLoad::Save(slots, key);
}

// By item id.
std::vector<int> loadLevels(std::string_view key) {
  constexpr int kSecondLayoutSlot = 100;
  std::vector<int> slots = KeyStoreVarIro::LoadIntArray(kLevelSlots, key);
  moveLevelsUp(slots, 0, kSecondLayoutSlot, key);
  moveLevelsUp(slots, kSecondLayoutSlot, kFirstLevelSlot, key);
  return {slots.begin() + kFirstLevelSlot, slots.end()};
}

// A maximum of 0 is no maximum.
void capLevels(std::vector<int>& levels, const auto& table, int allowance) {
  for (std::size_t id = 0; id < std::min(levels.size(), std::size(table)); ++id) {
    if (table[id].max != 0) levels[id] = std::min(levels[id], table[id].max + allowance);
  }
}

// True when any level rose.
bool raiseLevels(std::vector<int>& levels, std::span<const int> other) {
  const std::vector<int> before = levels;
  std::ranges::transform(levels, other, levels.begin(), [](int a, int b) { return std::max(a, b); });
  return levels != before;
}

// Hason: damage. The items that were found but have no level.
int getHasonTimes(const std::vector<int>& order, const std::vector<int>& levels) {
  return static_cast<int>(std::count_if(order.begin(), std::ranges::find(order, kUnusedSlot),
                                        [&](int id) { return id >= 0 && id < kItemSlots && levels[id] == 0; }));
}

// A spare copy begins with its owner's save-check id and two app versions.
bool raiseFromSpareCopy(std::vector<int>& levels, const std::vector<int>& copy) {
  if (copy[1] != PlayerIDMana::GetSaveCheckID()) return false;
  if (std::max(copy[2], copy[3]) > AppSystemDataInit::AppVerInt) return false;
  const std::span<const int> copiedLevels = std::span(copy).subspan(kFirstLevelSlot);
  if (copiedLevels[ItemID::i46ファイアーソード] != SaveDatMediator::GetFireSordCheckVal()) {
    logError("A spare copy of the item levels disagrees with the fire-sword check value");
  }
  return raiseLevels(levels, copiedLevels);
}

// Some old versions lost item levels. A long-time player who misses many gets them back from two spare copies.
void hukugen(const std::vector<int>& order, std::vector<int>& levels) {
  constexpr int kManyLost = 5;
  constexpr int kLongTimeHours = 24;
  constexpr int kNoRepairSlot = 5;
  if (getHasonTimes(order, levels) < kManyLost) return;
  if (counterToInt(DataVIro81Wrapper::playTimePlusSum()) / 3600 <= kLongTimeHours) return;
  if (SaveDatMediator::GetFireSordCheckVal() == 0) return;

  const std::vector<int> firstCopy = KeyStoreVarIro::LoadIntArray(kLevelSlots, "P47");
  if (firstCopy[kNoRepairSlot] > 0) return;
  bool raised = raiseFromSpareCopy(levels, firstCopy);
  if (getHasonTimes(order, levels) >= kManyLost) {
    raised |= raiseFromSpareCopy(levels, KeyStoreVarIro::LoadIntArray(kLevelSlots, "mCA"));
  }
  if (raised) capLevels(levels, ItemDataMana::GetItemData_DO_A(), 0);
}

void convertChests(DataVIro73& legacy) {
  constexpr std::string_view kKey = "notGetItemData";
  if (!KeyStoreSousa::FileCheck(kKey)) return;
  if (sum(legacy.notGetItemData) != 0) {
    KeyStoreSousa::Delete(kKey);
  } else {
    legacy.notGetItemData = KeyStoreVarIro::LoadIntArray(kItemSlots, kKey);
  }
}

}  // namespace

// Reads the order and both stored copies of the levels, and merges those.
void ItemDataVarChange::qorAwake() {
  getItemID = KeyStoreVarIro::LoadIntArray(kItemSlots, "getItemID");
  if (!anyNonZero(getItemID)) std::ranges::fill(getItemID, kUnusedSlot);

  itemIDLV = loadLevels("itemIDLV");
  const std::vector<int> secondLevels = loadLevels("itemIDLVB");
  if (anyNonZero(itemIDLV) || anyNonZero(secondLevels)) {
    constexpr int kSecondCopyAllowance = 2;
    capLevels(itemIDLV, ItemDataMana::GetItemData_DO_MaxA(), 0);
    raiseLevels(itemIDLV, secondLevels);
    capLevels(itemIDLV, ItemDataMana::GetItemData_DO_MaxA(), kSecondCopyAllowance);
  }
  hukugen(getItemID, itemIDLV);
}

void ItemDataVarChange::dataLoad_dataRefactoring() {
  if (std::exchange(dataLoad_dataRefactoringOK, true)) return;
  const SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeOF();
  DataVIro73& legacy = DataVIro73::inst();
  if (!record.ItemLv && sum(legacy.itemLV) == 0) {
    qorAwake();
    legacy.itemID = getItemIDA();
    legacy.itemLV = getItemLVA();
  }
  if (!record.NotGetItemStack) convertChests(legacy);
}

}  // namespace quarvel

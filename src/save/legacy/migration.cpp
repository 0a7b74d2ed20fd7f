// The mediator's migration: from the legacy records into the members of the save records that have no value yet.

#include <charconv>
#include <ranges>

#include "foundation/collections.h"
#include "online/ids/player_id.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/guards/repair.h"
#include "save/legacy/legacy_records.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

// The quest's arrays and the ranking are read straight from this file, not through a legacy
// record.
constexpr int kQuestAndRankingFile = 98;
constexpr int kUnusedItemSlot = -1;

SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeON(); }

// "1.2.3" is 123.
std::optional<int> parseVersion(std::string text) {
  std::erase(text, '.');
  int version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // Empty text, a number beyond int and trailing letters all fail: "1.2.3b" yields 123 but leaves
  // the b unread, so it is no version.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return version;
}

std::optional<std::vector<int>> questArray(std::string_view tag) {
  std::vector<int> stored = KeyStoreVarIro::LoadIntArrayTag(0, kQuestAndRankingFile, tag);
  if (stored.empty()) return std::nullopt;
  return stored;
}

// A null optional and coins without data both become zero, so that the member gets a value and its
// step is not run again at the next start-up.
BigDoubleQOR coinsOrZero(const std::optional<BigDoubleQOR>& legacy) {
  return legacy && legacy->getDataON() ? *legacy : BigDoubleQOR();
}

// Works on a copy, so the legacy record stays unchanged. A short array is extended with the fill
// value, a long one is cut at `size`.
template <class T>
std::vector<T> resized(std::vector<T> slots, int size, int fill) {
  slots.resize(size, fill);
  return slots;
}

// Start-up always prepares the legacy array. A restore may not have one, and then gets a new game's counters.
template <class T>
void migrateCounters(std::optional<std::vector<T>>& counters, const std::vector<T>& legacy, int size) {
  // An empty legacy array is stored as it is, without unset marks, and left to `padFixedArrays`.
  // Of a stored {5, 8}, slots 0 and 1 survive and the rest up to `size` become `kUnsetCounter`.
  counters = legacy.empty() ? legacy : resized(legacy, size, kUnsetCounter);
  padFixedArrays(cloud());
}

}  // namespace

// Runs a step only where the member that it tests is still null, so values migrated earlier are
// not overwritten. The legacy records must have been converted before, since the steps copy what
// they find there.
void SaveDatMediator::ChangeKeyStoreMessagePack_Or_Nullの場合初期化() {
  // Write access, so that every start-up stores the record once.
  SaveV2Data_OnCloud& record = cloud();
  if (!record.VerList) ChangeSaveV2_VerList_11();
  if (!record.UUID) ChangeSaveV2_UUID_12();
  if (!record.PlayFabID) ChangeSaveV2_PlayFabID_13();
  if (!record.guildBousiQuest) ChangeSaveV2_GuildBousiQuest_14();
  if (!record.HeroSkillLv) ChangeSaveV2_HeroSkillLv_15();
  if (!record.SoldierLv) ChangeSaveV2_SoldierLv_16();
  if (!record.Coin) ChangeSaveV2_Coin_17();
  if (!record.CoinRuikei) ChangeSaveV2_CoinRuikei_18();
  if (!record.CoinRuikeiSum) ChangeSaveV2_CoinRuikeiSum_19();
  if (!record.Gaibu_ItemPlusData) ChangeSaveV2_GaibuItemPlusData_20_21_22();
  if (!record.ItemLv) ChangeSaveV2_ItemLv_GetItemIdOrder_23_24();
  // The order can be null here only if `ItemLv` was filled from the start, because the step above
  // sets both; the levels can therefore be read without a test. Levels for items 3 and 7 list 3
  // and 7, but the order of finding is lost.
  if (!record.GetItemIdOrder) {
    // The step above would throw away the levels that the record has.
    const auto ids = std::views::keys(*record.ItemLv);
    record.GetItemIdOrder.emplace(ids.begin(), ids.end());
  }
  if (!record.EnemyDropItem) ChangeSaveV2_EnemyDropItem_25();
  if (!record.AppRunTime) ChangeSaveV2_AppRunTime_26();
  if (!record.nidA) ChangeSaveV2_nid_27();
  if (!record.NotGetItemStack) ChangeSaveV2_NotGetItemStack_30();
  if (!record.NotGetGoldBoxLV2Stack) ChangeSaveV2_NotGetGoldBoxLV2Stack_31();
  if (!record.FloorTime) ChangeSaveV2_FloorTime_32();
  if (!record.timeRanking) ChangeSaveV2_TimeRanking_33_復元しなくていい();
  if (!record.gei) ChangeSaveV2_Gei_34();
  if (!record.bfo25) ChangeSaveV2_Bfo25_35();
  if (!record.pto15) ChangeSaveV2_Pto15_36();
  if (!record.sin50) ChangeSaveV2_Sin50_37();
  record.RunInit();
  repairImpossibleValues();

  const SaveV2Data_NoCloud& device = SaveDataNoCloud::GetInst_ValChangeOF();
  if (!device.SettingLange) ChangeSaveV2_SettingLange_No21();
  if (!device.LVUPButtonType) ChangeSaveV2_LVUPButtonType_No22();

  using Counters = DataVIro81Wrapper;
  // Must follow the counter steps, which can leave these two counters unset. An id that is already
  // stored is kept.
  if (Counters::getSaveCheckID_gei1() == kUnsetCounter) Counters::getSaveCheckID_gei1(PlayerIDMana::GetSaveCheckID());
  if (Counters::getSaveCheckID_bfo21() == kUnsetCounter) Counters::getSaveCheckID_bfo21(PlayerIDMana::GetSaveCheckID());
}

void SaveDatMediator::ChangeSaveV2_VerList_11() {
  std::vector<int> versions;
  for (const auto piece : std::views::split(DataVIro81::inst().versionStr_r(), ',')) {
    // "1.2.3,1.2.4" gives {123, 124}. A piece that does not parse is dropped, and the list is
    // stored even if nothing remains, so the step does not repeat.
    if (const auto version = parseVersion({piece.begin(), piece.end()})) versions.push_back(*version);
  }
  cloud().VerList = versions;
}

void SaveDatMediator::ChangeSaveV2_UUID_12() { cloud().UUID = DataVIro81::inst().UUID_r(); }
void SaveDatMediator::ChangeSaveV2_PlayFabID_13() { cloud().PlayFabID = DataVIro81::inst().PlayFabID_r(); }

void SaveDatMediator::ChangeSaveV2_GuildBousiQuest_14() {
  GuildBousiQuest quest;
  if (const std::vector<double>& legacy = DataVIro7::inst().keO12; !legacy.empty()) {
    // The legacy array holds the quest's numbers as doubles in slots 0 to 8. Those in slots 4 and
    // 5 stay doubles, the others become ints. The four arrays come from their own tags.
    const auto intAt = [&](int slot) { return counterToInt(Get_ForceID_No0(legacy, slot)); };
    quest = {
        .kuestGetCrystal = intAt(0),
        .kueStartTimes = intAt(1),
        .kuesutoBestFloorSum = intAt(2),
        .kuesutoOn = intAt(3),
        .kuestStartTime = Get_ForceID_No0(legacy, 4),
        .kuesutoChTime = Get_ForceID_No0(legacy, 5),
        .kuestMaxTime = intAt(6),
        .kuesutoBestFloor = intAt(7),
        .rekisenTimes = intAt(8),
        .kuriaLine = questArray("kuriaLine"),
        .housyuRedBoxFloor = questArray("housyuRedTkarabakoFloor"),
        .housyuRedBoxTimes = questArray("housyuRedTkarabakoTimes"),
        .housyuCrystal = questArray("housyuKurisutaru"),
    };
    // Without a stored `kuriaLine` the quest is switched off, whatever slot 3 said.
    if (!quest.kuriaLine) quest.kuesutoOn = 0;
  }
  cloud().guildBousiQuest = quest;
}

void SaveDatMediator::ChangeSaveV2_HeroSkillLv_15() { cloud().HeroSkillLv = DataVIro7::inst().heroSkillLV; }
void SaveDatMediator::ChangeSaveV2_SoldierLv_16() { cloud().SoldierLv = DataVIro7::inst().lvMy; }
void SaveDatMediator::ChangeSaveV2_Coin_17() { cloud().Coin = coinsOrZero(DataVIro7::inst().coinExp); }

void SaveDatMediator::ChangeSaveV2_CoinRuikei_18() {
  cloud().CoinRuikei = coinsOrZero(DataVIro7::inst().coinRuikeiExp);
}

void SaveDatMediator::ChangeSaveV2_CoinRuikeiSum_19() {
  cloud().CoinRuikeiSum = coinsOrZero(DataVIro7::inst().coinRuikeiSumExp);
}

// The legacy list is [parent floor, item id, bonus levels, change count], then further pairs of id and levels.
void SaveDatMediator::ChangeSaveV2_GaibuItemPlusData_20_21_22() {
  constexpr std::size_t kHeadSize = 4;
  constexpr int kStartingParentFloor = 100;
  const std::vector<int>& legacy = DataVIro7::inst().gaibu;
  // {120, 7, 3, 2, 9, 1} gives parent floor 120, change count 2 and the power-ups (7, 3) and (9,
  // 1). A list shorter than its head counts as missing: floor 100, no changes, no power-ups.
  const bool present = legacy.size() >= kHeadSize;

  std::vector<std::pair<int, int>> powerUps;
  const auto takePair = [&](std::size_t at) {
    // A pair with a negative id holds no item.
    if (legacy[at] >= 0) powerUps.emplace_back(legacy[at], legacy[at + 1]);
  };
  if (present) takePair(1);
  // Testing `at + 1` keeps `takePair` inside the list and passes over a lone last entry.
  for (std::size_t at = kHeadSize; at + 1 < legacy.size(); at += 2) takePair(at);

  cloud().Gaibu_ItemPlusData = powerUps;
  cloud().Gaibu_ParentFloor = present ? legacy[0] : kStartingParentFloor;
  cloud().Gaibu_ChangeTimes = present ? legacy[3] : 0;
}

void SaveDatMediator::ChangeSaveV2_ItemLv_GetItemIdOrder_23_24() {
  const DataVIro73& legacy = DataVIro73::inst();
  // With ids {5, 2} and levels for items 2, 5 and 8, the order becomes {5, 2, 8}: items that have
  // a level but no place in the list are added at the end by id. An item listed without a level
  // keeps its place and gets no entry in the levels.
  std::vector<int> order = legacy.itemID;
  std::erase(order, kUnusedItemSlot);
  std::set<int> listed(order.begin(), order.end());
  IntMap levels;
  for (int id = 0; id < std::ssize(legacy.itemLV); ++id) {
    if (legacy.itemLV[id] <= 0) continue;
    levels[id] = legacy.itemLV[id];
    if (!listed.contains(id)) order.push_back(id);
  }
  cloud().ItemLv = levels;
  cloud().GetItemIdOrder = order;
}

void SaveDatMediator::ChangeSaveV2_EnemyDropItem_25() {
  const std::vector<int>& chestsByFloor = DataVIro13::inst().enemyDropItemInfo;
  IntMap drops;
  for (int floor = 0; floor < std::ssize(chestsByFloor); ++floor) {
    // The index is the floor, and floors without chests get no entry: {0, 2, 0, 1} becomes {1: 2,
    // 3: 1}.
    if (chestsByFloor[floor] > 0) drops[floor] = chestsByFloor[floor];
  }
  cloud().EnemyDropItem = drops;
}

void SaveDatMediator::ChangeSaveV2_AppRunTime_26() {
  cloud().AppRunTime = resized(DataVIro13::inst().startTime, kAppRunTimeSlots, 0);
}

void SaveDatMediator::ChangeSaveV2_nid_27() { cloud().nidA = resized(DataVIro13::inst().nidA, kNidSlots, 0); }

void SaveDatMediator::ChangeSaveV2_NotGetItemStack_30() {
  cloud().NotGetItemStack = DataVIro73::inst().notGetItemData;
  // Drops the slots that name no floor and keeps the sequence of the rest: {12, 0, 15} leaves {12,
  // 15}.
  std::erase_if(*cloud().NotGetItemStack, [](int floor) { return floor <= 0; });
}

void SaveDatMediator::ChangeSaveV2_NotGetGoldBoxLV2Stack_31() {
  cloud().NotGetGoldBoxLV2Stack = DataVIro73::inst().boxGoldLV2Stack;
  std::erase(*cloud().NotGetGoldBoxLV2Stack, 0);
}

void SaveDatMediator::ChangeSaveV2_FloorTime_32() { cloud().FloorTime = DataVIroIranai::Inst().FloorTime; }

void SaveDatMediator::ChangeSaveV2_TimeRanking_33_復元しなくていい() {
  // The tags are the names in the stored file and differ from some members: `resDayID` is read
  // from notResDayID and `getResultLastEndBattleDayID` from resLEBDayID. Renaming a member must
  // not change its tag.
  const auto stored = [](std::string_view tag) { return KeyStoreVarIro::LoadIntTag(0, kQuestAndRankingFile, tag); };
  cloud().timeRanking = TimeRanking{
      .todayBestFloor = stored("todayBestFloor"),
      .startBattleDayID = stored("startBattleDayID"),
      .lastEndBattleDayID = stored("lastEndBattleDayID"),
      .resDayID = stored("notResDayID"),
      .resOkDayID = stored("resOkDayID"),
      .myLeague = stored("myLeague"),
      .best10Rank = stored("best10Rank"),
      .best10Floor = stored("best10Floor"),
      .nextMovieComp = stored("nextMovieComp"),
      .rankingStartVar = stored("rankingStartVar"),
      .getResultLastEndBattleDayID = stored("resLEBDayID"),
  };
}

void SaveDatMediator::ChangeSaveV2_Gei_34() { migrateCounters(cloud().gei, DataVIro81::inst().gei, kGeiSlots); }
void SaveDatMediator::ChangeSaveV2_Bfo25_35() { migrateCounters(cloud().bfo25, DataVIro81::inst().bfo25, kBfo25Slots); }
void SaveDatMediator::ChangeSaveV2_Pto15_36() { migrateCounters(cloud().pto15, DataVIro81::inst().pto15, kPto15Slots); }
void SaveDatMediator::ChangeSaveV2_Sin50_37() { migrateCounters(cloud().sin50, DataVIro81::inst().sin50, kSin50Slots); }

void SaveDatMediator::ChangeSaveV2_SettingLange_No21() {
  const int language = DataVIro13::inst().setLange;
  // Without a stored language the member stays null and no write access is requested.
  if (language != DataVIro13::kNoLanguage) SaveDataNoCloud::GetInst_ValChangeON().SettingLange = language;
}

void SaveDatMediator::ChangeSaveV2_LVUPButtonType_No22() {
  SaveDataNoCloud::GetInst_ValChangeON().LVUPButtonType = DataVIroIranai::Inst().LVUPButtonType;
}

}  // namespace quarvel

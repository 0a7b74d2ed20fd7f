/*
 * Checks how loading turns older storage forms into the two current records. Each test writes old
 * values into the key store, calls loadSave and then reads the records, so the stores must come
 * before the load. Covered are a new game, tagged files with their backups, plain single values
 * and the oldest item arrays, and at the end the standalone values that are still read directly.
 */
#include <gmock/gmock.h>

#include "earlier_run.h"
#include "economy/items/item_table.h"
#include "online/ids/player_id.h"
#include "platform/storage/files.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/legacy/legacy_records.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

namespace keystore = platform::keystore;
using testing::ElementsAre;
using Counters = DataVIro81Wrapper;
using Ints = std::vector<int>;
using Doubles = std::vector<double>;

// Builds an array filled with one value and then overwrites the given slots. Slots are not
// range-checked, so each must be below the size.
template <class T>
std::vector<T> slots(int size, T fill, const std::map<int, T>& values) {
  std::vector<T> array(size, fill);
  for (const auto& [slot, value] : values) array[slot] = value;
  return array;
}

void store(const std::map<std::string, keystore::Value>& values) {
  for (const auto& [id, value] : values) keystore::save(id, value);
}

// The const references keep the tests from changing a record by accident; the one test that
// prepares a record uses GetInst_ValChangeON instead.
const SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }
const SaveV2Data_NoCloud& device() { return SaveDataNoCloud::GetInst_ValChangeOF(); }

using MigrationTest = HomeTest;

TEST_F(MigrationTest, ANewGameGetsItsStartingValues) {
  EXPECT_FALSE(DataVIro81::exists());
  loadSave();
  EXPECT_TRUE(DataVIro81::exists());

  const int checkId = PlayerIDMana::GetSaveCheckID();
  // Slots without a starting value hold -1. The same check ID stands in slot 1 of gei and slot 21
  // of bfo25.
  EXPECT_EQ(cloud().gei,
            slots<double>(32, -1, {{1, checkId}, {4, 0}, {5, 0}, {6, 1}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}}));
  EXPECT_EQ(cloud().bfo25, slots(25, -1, {{0, 1}, {4, 0}, {5, 0}, {21, checkId}}));
  EXPECT_EQ(cloud().pto15, slots<double>(20, -1, {{1, Counters::playerID_pto1()}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
  EXPECT_EQ(cloud().sin50, Doubles(50, -1));
  EXPECT_EQ(cloud().GetItemIdOrder, Ints());
  EXPECT_EQ(cloud().VerList, Ints());
  EXPECT_EQ(cloud().Gaibu_ParentFloor, 100);
  EXPECT_FALSE(device().SettingLange);
  // Loading a new game fills the records in memory but writes no file to the data folder.
  EXPECT_TRUE(std::filesystem::is_empty(platform::dataFolder()));
}

TEST_F(MigrationTest, TakesOverTheNumberedFiles) {
  store({
      {"viroD7?tag=coinExp", Doubles{1.5e15, 20, 36}},
      {"viroD7?tag=gaibu", Ints{120, 5, 2, 1, -1, 4, 7, 3, 9}},
      {"viroD7?tag=lvMy", Ints{3, 0, 1}},
      {"viroD7?tag=kuesutoOn", Doubles{10, 11, 12, 2, 14.5, 15.5, 16, 17, 18}},
      {"viroD13?tag=setL", 0},
      {"viroD13?tag=eneDropItemIo", Ints{0, 2, -1, 1}},
      {"viroD73?tag=itemID", slots(200, -1, {{0, 4}, {2, 2}})},
      {"viroD73?tag=itemLV", slots(200, 0, {{2, 5}, {6, 1}})},
      {"viroD73?tag=NotGetItemFloor", Ints{9, -1, 19}},
      {"viroD81?tag=pto15", slots<double>(15, -1, {{7, 12}})},
      {"viroD81?tag=bfo25", slots(25, -1, {{0, 340}, {4, 77}})},
      {"viroD81?tag=versionStr", std::string("1.2.3,1.2.4,x")},
      {"viroD98?tag=kuriaLine", Ints{50, 60}},
      {"viroD98?tag=notResDayID", 8},
      {"irana/viroD284?tag=LVUPButtonType", 1},
  });
  loadSave();

  EXPECT_THAT(cloud().Coin->GetDoubleA(), ElementsAre(1.5e15, 20, 36));
  // The item pairs 5, 2 and 7, 3 are taken over, while the pair whose ID is -1 is dropped.
  EXPECT_THAT(*cloud().Gaibu_ItemPlusData, ElementsAre(std::pair(5, 2), std::pair(7, 3)));
  EXPECT_EQ(std::pair(cloud().Gaibu_ParentFloor, cloud().Gaibu_ChangeTimes), std::pair(120, 1));
  EXPECT_THAT(*cloud().SoldierLv, ElementsAre(3, 0, 1));
  const GuildBousiQuest& quest = *cloud().guildBousiQuest;
  EXPECT_EQ(std::tuple(quest.kuestGetCrystal, quest.kuesutoOn, quest.kuesutoChTime, quest.rekisenTimes),
            std::tuple(10, 2, 15.5, 18));
  // The old array is indexed by item, so {0, 2, -1, 1} leaves 2 of item 1 and 1 of item 3; counts
  // of 0 or less are dropped.
  EXPECT_EQ(cloud().EnemyDropItem, (IntMap{{1, 2}, {3, 1}}));
  // Items 4 and 2 come from the stored order. Item 6 has a level but no place in that order, so it
  // is added at the end.
  EXPECT_THAT(*cloud().GetItemIdOrder, ElementsAre(4, 2, 6));
  EXPECT_EQ(cloud().ItemLv, (IntMap{{2, 5}, {6, 1}}));
  EXPECT_THAT(*cloud().NotGetItemStack, ElementsAre(9, 19));
  // Versions lose their dots, 1.2.3 becoming 123, and the unreadable x is skipped.
  EXPECT_THAT(*cloud().VerList, ElementsAre(123, 124));
  EXPECT_EQ(cloud().timeRanking->resDayID, 8);
  EXPECT_EQ(cloud().pto15->size(), 20u);
  EXPECT_EQ(Counters::resetTimes_pto7(), 12);
  // No gei was stored, so this counter starts from the 340 in slot 0 of bfo25.
  EXPECT_EQ(Counters::bestFloorSum_gei6(), 340);
  EXPECT_EQ(SaveDatMediator::GetCry(), 77);
  EXPECT_EQ(device().SettingLange, 0);
  EXPECT_EQ(device().LVUPButtonType, 1);
}

// The gaibu and quest arrays are dropped as a whole when too short, giving the defaults. The
// counter arrays keep what they have and are filled up, so sin50 becomes 4 followed by 49 times
// -1.
TEST_F(MigrationTest, SurvivesLegacyArraysThatAreTooShort) {
  store({{"viroD7?tag=gaibu", Ints{120, 5, 2}},
         {"viroD7?tag=kuesutoOn", Doubles{0, 0, 0, 1}},
         {"viroD81?tag=gei", Doubles(18, -1)},
         {"viroD81?tag=bfo25", Ints{6}},
         {"viroD81?tag=sin50", Doubles{4}}});
  loadSave();
  EXPECT_EQ(cloud().Gaibu_ParentFloor, 100);
  EXPECT_THAT(*cloud().Gaibu_ItemPlusData, testing::IsEmpty());
  EXPECT_EQ(cloud().guildBousiQuest->kuesutoOn, 0);  // It has no goals.
  EXPECT_EQ(Counters::bestFloor_bfo0(), 6);
  EXPECT_EQ(cloud().sin50, slots<double>(50, -1, {{0, 4}}));
}

TEST_F(MigrationTest, RepairsBrokenAndMissingFilesFromTheirBackups) {
  // Three kinds of loss: the coins have only a backup, viroD81 can be read but lacks the gei that
  // its backup has, and viroD13 is damaged. In the second case the UUID comes from the backup too,
  // although the main file has one.
  store({{"bb/v39s?tag=coinExp", Doubles{42, 0, 2}},
         {"viroD81?tag=UUID", std::string("broken")},
         {"bb/v335s?tag=gei", Doubles(32, -1)},
         {"bb/v335s?tag=UUID", std::string("whole")},
         {"bb/v63s?tag=setL", 3}});
  keystore::saveRaw("viroD13", asBytes("damaged"));
  loadSave();
  EXPECT_EQ(cloud().Coin->getDouble(), 42);
  EXPECT_EQ(cloud().UUID, "whole");
  EXPECT_EQ(device().SettingLange, 3);
}

TEST_F(MigrationTest, TakesOverPlainValuesAndDeletesThemOnlyOnceTheRecordHasThem) {
  store({{"coin", 1234.0},
         {"startTime", 99.0},
         {"bestFloor", 55},
         {"crystal", 8},
         {"playTime", 60.5f},
         {"eneD", Doubles{1, 2, 3, 4}},
         {"versionStr", std::vector<std::string>{"1.0", "1.1", "", "9"}}});
  // The plain values must outlive this launch, because the next one has to read them again.
  EXPECT_EQ(inEarlierRun(loadSave), 0);  // Ends before it saves.
  const int status = inEarlierRun([] {
    loadSave();
    SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  });
  EXPECT_EQ(status, 0);
  // The record already holds 8 crystals, so this late plain value must be deleted without being
  // taken over.
  store({{"crystal", 9999}});
  loadSave();

  EXPECT_EQ(cloud().Coin->getDouble(), 1234);
  EXPECT_THAT(*cloud().AppRunTime, ElementsAre(99, 0, 0));
  // The empty text and the 9 are left out, while 1.0 and 1.1 become 10 and 11.
  EXPECT_THAT(*cloud().VerList, ElementsAre(10, 11));
  EXPECT_EQ(Counters::bestFloor_bfo0(), 55);
  EXPECT_EQ(SaveDatMediator::GetCry(), 8);
  EXPECT_EQ(Counters::playTime_pto4(), 60.5);
  EXPECT_EQ(Counters::累計敵作成_gei19(), 4);
  for (const char* id : {"coin", "startTime", "crystal", "playTime"}) EXPECT_FALSE(keystore::exists(id)) << id;
  EXPECT_EQ(device().OldDataDeleteCheckFlag, (IntSet{47803007, 47803013, 57803081}));
}

TEST_F(MigrationTest, MovesMergesAndCapsTheOldestItemLevels) {
  const auto& table = ItemDataMana::GetItemData_DO_MaxA();
  // Needs an item with a limit, since the expected level is computed from it: with a max of 10,
  // the stored 100000 would become 12.
  const auto capped = std::find_if(table.begin() + 2, table.end(), [](const auto& item) { return item.max != 0; });
  store({{"itemIDLV", slots(300, 0, {{1, 1}})}, {"itemIDLVB", slots(300, 0, {{150 + capped->ID, 100000}})}});
  loadSave();
  EXPECT_EQ(cloud().ItemLv, (IntMap{{1, 1}, {capped->ID, capped->max + 2}}));
  // Levels move up by 150 slots in the old file, so item 1 is now in slot 151.
  EXPECT_EQ(KeyStoreVarIro::LoadIntArray(0, "itemIDLV"), slots(300, 0, {{151, 1}}));
}

TEST_F(MigrationTest, GivesALongTimePlayerLostItemLevelsBack) {
  // Player 1201 has 30 hours of play time, counted in seconds. The list of found items also holds
  // 1 << 30 and -500, which must not be used as indexes.
  store({{"viroD81?tag=pto15", slots<double>(20, -1, {{1, 1201}, {4, 30 * 3600}, {11, 1}})},
         {"getItemID", slots(150, -1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1 << 30}, {6, -500}})},
         {"P47", slots(300, 0, {{1, 2}, {153, 1}, {196, 1}})},  // Another player's.
         {"mCA", slots(300, 0, {{1, 1}, {152, 1}, {196, 1}})}});
  loadSave();
  // Slots 152 and 196 of mCA give items 2 and 46, each 150 lower. Slot 1 gives nothing, and slot
  // 153 of the other player's array must not bring item 3.
  EXPECT_EQ(cloud().ItemLv, (IntMap{{2, 1}, {46, 1}}));
}

TEST_F(MigrationTest, ARecordWithoutAnItemOrderKeepsItsLevels) {
  SaveDataOnCloud::GetInst_ValChangeON().ItemLv = {{9, 2}, {3, 1}};
  loadSave();
  EXPECT_EQ(cloud().ItemLv, (IntMap{{9, 2}, {3, 1}}));
  // The missing order is rebuilt from the order in which the levels were inserted, not from the
  // IDs.
  EXPECT_THAT(*cloud().GetItemIdOrder, ElementsAre(9, 3));
}

using StandaloneValueTest = HomeTest;

TEST_F(StandaloneValueTest, ReadsFallBackOnDefaultsAndFitTheLengthAskedFor) {
  store({{"three", Ints{1, 2, 3}}, {"bb/v303s?tag=itemID", Ints{7}}});
  EXPECT_THAT(KeyStoreVarIro::LoadIntArray(5, "three"), ElementsAre(1, 2, 3, 0, 0));
  EXPECT_THAT(KeyStoreVarIro::LoadIntArray(2, "three"), ElementsAre(1, 2));
  // Length 0 returns the array as stored, here from the backup since the main file does not exist.
  // Asking for one element gives a zero instead of the backup's 7.
  EXPECT_THAT(KeyStoreVarIro::LoadIntArrayTag(0, 73, "itemID"), ElementsAre(7));
  EXPECT_THAT(KeyStoreVarIro::LoadIntArrayTag(1, 73, "itemID"), ElementsAre(0));
  // A missing value gives the first argument, and a value of another type gives the last.
  EXPECT_EQ(KeyStoreVarIro::LoadDoubleIfErrorInit_SaveV2に移行した関数(1, "missing", 2), 1);
  EXPECT_EQ(KeyStoreVarIro::LoadDoubleIfErrorInit_SaveV2に移行した関数(1, "three", 2), 2);
}

TEST_F(StandaloneValueTest, SavingReplacesADamagedFileButAFullDiskKeepsTheOldValue) {
  const IntMap counts = {{5, 1}, {2, 3}};
  keystore::saveRaw("counts", asBytes("damaged"));
  KeyStoreLoad::Save(counts, "counts");
  // Refusing only writes leaves reading possible, so the last line can show that the failed save
  // did not touch the stored value.
  platform::setFileHook([](auto operation, const auto&) { return operation != platform::FileOperation::Write; });
  EXPECT_THROW(KeyStoreLoad::Save(IntMap(), "counts"), std::runtime_error);
  EXPECT_EQ(KeyStoreVarIro::LoadDict("counts"), counts);
}

}  // namespace
}  // namespace quarvel

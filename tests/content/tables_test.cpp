// Holds the shipped tables to the limits that docs/content.md names.

#include <gmock/gmock.h>

#include "battle/enemies/enemy_table.h"
#include "battle/floors/floor_manager.h"
#include "economy/items/chest_gates.h"
#include "economy/items/gold_chest.h"
#include "economy/items/item_service.h"
#include "economy/items/power_up.h"
#include "economy/upgrades/upgrades.h"
#include "engine/render/sprite.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"
#include "skills/effects/bursts.h"
#include "support/economy_fixture.h"

namespace quarvel {
namespace {

double decades(const BigDoubleQOR& value) { return std::log10(value.num) + value.zeroKETA; }

TEST(FloorTable, EveryFloorIsFiniteAndHarderThanTheOneBelow) {
  FloorMana::buildRecords(DataFloor::load());
  ASSERT_EQ(FloorMana::FloorInfos.size(), 2605u);
  // Low enough for the first floor to pass if its health is above 0.1. From then on std::exchange
  // returns the floor below and stores the current one in the same step.
  double below = -1;
  for (const FloorInfo& floor : FloorMana::FloorInfos) {
    // The trace shows the index, which counts from 0.
    SCOPED_TRACE(&floor - FloorMana::FloorInfos.data());
    for (const BigDoubleQOR& value : {floor.baseHp(), floor.baseAttack(), floor.baseCoins()}) {
      ASSERT_TRUE(std::isfinite(decades(value)));
    }
    // A double that overflowed would stand still at the largest one.
    ASSERT_GT(decades(floor.baseHp()), std::exchange(below, decades(floor.baseHp())));
    ASSERT_THAT(floor.enemyTimes, testing::AllOf(testing::Ge(1), testing::Le(5)));
  }
}

TEST(FloorTable, EndsWhereTheRuleBegins) {
  const DataFloor table = DataFloor::load();
  ASSERT_EQ(table.param.size(), 1300u);
  const DataFloor::Param& last = table.param.back();
  EXPECT_LT(last.BaseHP, 2e162);
  // The last row fixes the proportions at the join: attack is half a percent of health, between
  // 0.0049 and 0.0051 of it, and coins lie between 5.9e-19 and 6.9e-19 of it.
  EXPECT_NEAR(last.BaseATK / last.BaseHP, 0.005, 0.0001);
  EXPECT_NEAR(last.BaseCoin / last.BaseHP, 6.4e-19, 0.5e-19);
}

TEST(EnemyTable, GivesEveryFiveFloorsOfAHundredTheirOwnMonsterWithEnoughPictures) {
  const DataFloor floors = DataFloor::load();
  std::map<int, std::string> monsterOfGroup;
  std::set<std::string> monsters;
  for (const DataEnemy::Param& row : DataEnemy::load().param) {
    SCOPED_TRACE(row.Sprites);
    // Every1 is the group's first floor within the pattern that repeats each hundred. If two rows
    // share a group, the later one stays in the map, while the set keeps both names.
    monsterOfGroup[row.Every1] = row.Sprites;
    monsters.insert(row.Sprites);
    // Pictures count from 0, so the last of a is numbered a - 1. Only the last one is looked up
    // here.
    EXPECT_TRUE(Sprite::find(fmt::format("{}/{}", row.Sprites, row.a - 1)));
    EXPECT_TRUE(Sprite::find(fmt::format("{}/boss_{}", row.Sprites, row.b - 1)));
    // Only rows of mode "b" are held to this. A row with Every1 at 5 is checked on floors 5, 105
    // and so on up to 1205. Floors count from 1 and the table from 0, hence the floor - 1, and b
    // has to cover the number of enemies on each of these floors.
    for (int floor = row.Every1; row.Mode == "b" && floor <= std::ssize(floors.param); floor += 100) {
      EXPECT_GE(row.b, floors.param[floor - 1].EnemyTimes) << "on floor " << floor;
    }
  }
  EXPECT_GE(monsters.size(), 20u);
  // The groups 5, 10 and so on to 100 are twenty, which is also the least number of different
  // monsters asked for above.
  for (int group = 5; group <= 100; group += 5) EXPECT_TRUE(monsterOfGroup.contains(group)) << group;
}

using SoldierTable = ItemTest;

TEST_F(SoldierTable, StartsAtFifteenCoinsAndClimbsInStepsThatLevelsCanBridge) {
  const DataMy table = DataMy::load();
  ASSERT_EQ(table.param.size(), 32u);
  ParameMane upgrades;
  BigDoubleQOR priceBefore;
  for (const DataMy::Param& row : table.param) {
    SCOPED_TRACE(row.ID);
    dataMyPrame stats(row.ID, &row);
    // Fills stats as they are at level 0, so the price compared below is that of the very first
    // level.
    ParameHeroMyMana(upgrades).GetMyLVStat(row, stats, 0, true);
    EXPECT_GT(row.AddTime, 2);
    EXPECT_GT(stats.coinNextCost, std::exchange(priceBefore, stats.coinNextCost));
    if (row.ID == 0) {
      EXPECT_EQ(stats.coinNextCost.getDouble(), 15);
      // The first soldier has no one before it to compare with; the index below would be -1.
      continue;
    }
    const DataMy::Param& before = table.param[row.ID - 1];
    // Health and attack together may grow by at most twelve powers of ten from one soldier to the
    // next, for example from 1e3 to 1e15.
    EXPECT_LE(std::log10((row.Hp + row.Atk) / (before.Hp + before.Atk)), 12);
    EXPECT_LE(row.CoinP1, before.CoinP1);
  }
  EXPECT_THAT(L::missingKeys(), testing::IsEmpty());
}

class ItemTable : public ItemTest {
 protected:
  // Reads the value for a given level without touching the level the player has. highestValue, by
  // contrast, changes the saved state before it reads.
  static double valueAt(int itemID, int level) { return KakeraParameMane::GetPara1_LV(itemID, level); }

  // At the maximum level, with every entry of the magic stone on the item and its soldier skill maxed.
  static double highestValue(int itemID) {
    setLevel(itemID, maxOf(itemID));
    // The stone's own value at its top level, cut to a whole number, says how many entries it has.
    // Each of them is given to this item at the highest plus level it can take.
    const auto entries = static_cast<int>(valueAt(ItemID::i58古の魔石＿, maxOf(ItemID::i58古の魔石＿)));
    cloud().Gaibu_ItemPlusData.emplace(entries, std::pair(itemID, ItemGaibuPowerUPMana_Tool::maxPlusLV(itemID)));
    const auto* skill = SolSkillDataMana::GetSolSkillDataアイテム強化系(itemID);
    // An item without a soldier skill of its own keeps its value, as the factor is then 1.
    return KakeraParameMane::GetPara1(itemID) * (skill ? skill->GetParameter1Double(skill->maxLv) : 1);
  }
};

TEST_F(ItemTable, NoValueOutgrowsWhatItsEffectCanBear) {
  std::map<int, double> limits = {{25, 32}, {26, 6}, {42, 60}, {68, 25}};
  for (const int cut : {4, 11, 13, 15, 17, 20, 21, 22, 27, 28, 65}) limits[cut] = 99;
  for (const auto& [id, limit] : limits) {
    // A maximum of 0 means that levels have no end. highestValue would then measure the item at
    // level 0 and prove nothing, so each item here must have a real maximum.
    EXPECT_NE(maxOf(id), 0) << "item " << id;
    EXPECT_LE(highestValue(id), limit) << "item " << id;
  }
}

TEST_F(ItemTable, HasTheMaximaThatTheRulesCountOn) {
  // These items can be raised without end.
  for (const int id : {1, 2, 29, 30, 31, 32, 46, 47}) EXPECT_EQ(maxOf(id), 0) << "item " << id;
  EXPECT_GE(maxOf(39), 15);
  EXPECT_EQ(maxOf(55), 13);
  EXPECT_EQ(maxOf(57), 3);
  EXPECT_GE(valueAt(55, 1), 1);
  EXPECT_GE(valueAt(57, 1), 1);
  EXPECT_GE(KakeraParameMane::kLevelTolerance, 2);
}

TEST_F(ItemTable, EveryLevelIsAGainAndEveryItemHasItsTexts) {
  for (const ItemData_DO& row : ItemDataMana::GetItemData_DO_A()) {
    SCOPED_TRACE(row.itemID);
    EXPECT_GT(row.droprank2, 0);
    // Items without a maximum are tried up to level 100. The comparison starts with level 1
    // against level 0, so the first copy has to be a gain as well.
    for (int level = 1; level <= (row.max == 0 ? 100 : row.max); ++level) {
      ASSERT_GT(valueAt(row.itemID, level), valueAt(row.itemID, level - 1)) << "level " << level;
    }
    // The result is dropped. The call is made for the texts it looks up; a key that is not found
    // shows up in the check after the loop.
    KakeraParameMane::GetDataFromID(row.itemID);
  }
  EXPECT_THAT(L::missingKeys(), testing::IsEmpty());
}

TEST_F(ItemTable, TheFirstGoldChestOffersThreeOrdinaryItems) {
  // The fire sword is shut out by its row and not by luck, so this needs no draws.
  EXPECT_EQ(ItemDataMana::GetItemData_DO(ItemID::i46ファイアーソード).BoxGold1, ItemData_DO::kGoldNever);
  int ordinaryChests = 0;
  for (int chest = 0; chest < 100; ++chest) {
    const auto offers = GoldChest::drawOffers(99, 1);
    ASSERT_EQ(offers.size(), 3u);
    ordinaryChests +=
        std::ranges::none_of(offers, [](const auto& offer) { return GoldChest::SutetaUPItem(*offer.row); });
  }
  // The offers are drawn at random, so up to five chests in a hundred may hold one of the other
  // items.
  EXPECT_GE(ordinaryChests, 95);
}

TEST(ItemTableFile, ARowThatTheGameCouldNotUseIsRefused) {
  const TableFile gold = TableFile::asset("tables/gold_chests.tsv");
  const std::string header =
      "id\tdroprank\tdroprank2\tplusPara\tplusPara2\tplusLimitPara\tplusLimitLine\tmax\tparameMaeStr\tprameAfterStr\tso"
      "rt\n";
  const auto row = [](int id, int max) { return fmt::format("{}\t1\t1\t1\t0\t0\t0\t{}\t\t%\t0\n", id, max); };
  const std::pair<std::string, std::string> cases[] = {
      {row(70, 0), "items:2: there is no item 70"},
      {row(0, 0) + row(0, 0), "items:3: item 0 has a row already"},
      {row(2, 50), "items:2: chests fall back"},
      {row(0, 0), "item 1 has no row"},
  };
  // Each case needs only part of the message to match. Item 2 is refused for having a maximum at
  // all, since chests fall back on it, and the last case names no line because the row for item 1
  // is absent.
  for (const auto& [rows, reason] : cases) {
    const TableFile items = TableFile::parse(header + rows, "items");
    EXPECT_THAT([&] { ItemDataMana::join(items, gold); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

// Each gate falls back on plain gear, thins an item out level by level, and lets its last level open in the tower.
TEST(ItemGateTable, LetsEveryGatedItemReachItsMaximumInTheTower) {
  constexpr int kTopFloorIndex = 2500;  // with a chest's luck, a little above the last floor
  const auto isPlainGear = [](int item) { return item == ItemID::i01大地の鎧＿ || item == ItemID::i02クレイモア; };
  for (const ChestGates::PlainGate& gate : ChestGates::plainGates()) {
    SCOPED_TRACE(gate.item);
    EXPECT_FALSE(isPlainGear(gate.item));
    EXPECT_TRUE(isPlainGear(gate.otherwise));
    EXPECT_TRUE(std::ranges::all_of(gate.steps, isPlainGear, &ChestGates::Step::becomes));
    // Steps must be listed by rising threshold; equal ones are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(gate.steps, {}, &ChestGates::Step::above));
    // A gate that asked for more than another item's maximum could never open.
    for (const auto& [item, level] : gate.needs) EXPECT_LE(level, ItemDataMana::GetItemData_DO(item).max) << item;
    if (const int max = ItemDataMana::GetItemData_DO(gate.item).max; max > 0) {
      // The last level opens at perLevel times (max - 1) plus base. With 100 per level, a base of
      // 500 and a maximum of 20, that is 2400 and passes; a maximum of 22 would give 2600 and
      // fail. Items without a maximum have no last level to check.
      EXPECT_LE(gate.perLevel * static_cast<float>(max - 1) + gate.base, kTopFloorIndex);
    }
  }
}

TEST(ItemGateTable, ARowThatTheGatesCouldNotUseIsRefused) {
  const std::string header =
      "item\tchests\tperLevel\tbase\totherwise\tneedItems\tneedLevels\tstepAbove\tstepChance\tstepBecomes\n";
  // Columns that belong together must have equally long lists: an item to need without its level
  // is refused, and so are two thresholds with only one chance.
  const std::pair<std::string, std::string> cases[] = {
      {"3\tany\t0\t0\t2\t\t\t1\t0.5\t2\n3\tany\t0\t0\t2\t\t\t\t\t\n", "gates:3: the item has a gate already"},
      {"70\tany\t0\t0\t2\t\t\t\t\t\n", "gates:2: there is no item 70"},
      {"3\tall\t0\t0\t2\t\t\t\t\t\n", "gates:2: chests must be"},
      {"3\tany\t0\t0\t2\t40\t\t\t\t\n", "gates:2: needItems and needLevels"},
      {"3\tany\t0\t0\t2\t\t\t1,2\t0.5\t2,2\n", "gates:2: stepAbove, stepChance"},
      {"3\tany\t0\t0\t2\t\t\t1\t1.5\t2\n", "gates:2: a step's chance"},
  };
  for (const auto& [rows, reason] : cases) {
    const TableFile table = TableFile::parse(header + rows, "gates");
    EXPECT_THAT([&] { ChestGates::readPlainGates(table); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

// Both bursts are there, their layers fade from the front, and each fading frame dims them.
TEST(BurstTable, HoldsBothBurstsWithLayersThatFadeFromTheFront) {
  for (const std::string_view name : {"dragon_burst", "flash_burst"}) {
    SCOPED_TRACE(name);
    const FloorBurst::Style& style = FloorBurst::styleOf(name);
    // Layers may be equally strong, but none may be stronger than the one in front of it.
    EXPECT_TRUE(std::ranges::is_sorted(style.alphas, std::greater<>()));
    // Each fading frame multiplies by this factor. At 1 the layers would never dim, and at 0 they
    // would vanish at once, so both ends are shut out.
    EXPECT_GT(style.fadeFactor, 0);
    EXPECT_LT(style.fadeFactor, 1);
    EXPECT_GT(style.damageShare, 0);
    EXPECT_LE(style.damageShare, 1);
  }
}

TEST(BurstTable, ARowThatABurstCouldNotUseIsRefused) {
  const std::string header = "burst\talphas\tgrowthTime\ttimeMax\tdamageFrame\tdamageShare\tfadingFrames\tfadeFactor\n";
  // Apart from the repeated burst, each row is filled with plain ones and has a single bad entry,
  // so the message can only come from that column.
  const std::pair<std::string, std::string> cases[] = {
      {"a\t1,1,1\t1\t1\t1\t1\t1\t1\na\t1,1,1\t1\t1\t1\t1\t1\t1\n", "bursts:3: the burst has a row already"},
      {"a\t1,1\t1\t1\t1\t1\t1\t1\n", "bursts:2: alphas must be three"},
      {"a\t1,1,2\t1\t1\t1\t1\t1\t1\n", "bursts:2: alphas must be from 0 to 1"},
      {"a\t1,1,1\t0\t1\t1\t1\t1\t1\n", "bursts:2: growthTime and timeMax"},
      {"a\t1,1,1\t1\t1\t-1\t1\t1\t1\n", "bursts:2: damageFrame and fadingFrames"},
  };
  for (const auto& [rows, reason] : cases) {
    const TableFile table = TableFile::parse(header + rows, "bursts");
    EXPECT_THAT([&] { FloorBurst::readStyles(table); }, testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

// The stone raises only items that a chest can bring, never the fire sword that only the shop sells. What its levels do
// to an item's limits is held above, with the others.
TEST(ItemPowerUpTable, DrawsOnlyItemsThatChestsBring) {
  for (const auto& entry : ItemGaibuPowerUPMana_Tool::itemUpDataList()) {
    EXPECT_NE(entry.itemID, ItemID::i46ファイアーソード) << entry.itemID;
  }
}

TEST(ItemPowerUpTable, ARowThatTheDrawCouldNotUseIsRefused) {
  const std::string header = "item\tweight\tpattern\tmultiplier\n";
  // A table with nothing but its header is refused too, since there would be nothing to draw from;
  // that message has no line to name.
  const std::pair<std::string, std::string> cases[] = {
      {"3\t1\tp1\t1\n3\t1\tp1\t1\n", "ups:3: the item has a row already"},
      {"70\t1\tp1\t1\n", "ups:2: there is no such item"},
      {"3\t1\tp5\t1\n", "ups:2: there is no such pattern"},
      {"3\t0\tp1\t1\n", "ups:2: the weight must be above 0"},
      {"3\t1\tp1\t0\n", "ups:2: the multiplier must be above 0"},
      {"", "the draw needs at least one row"},
  };
  for (const auto& [rows, reason] : cases) {
    const TableFile table = TableFile::parse(header + rows, "ups");
    EXPECT_THAT([&] { ItemGaibuPowerUPMana_Tool::readItemUpDataList(table); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace quarvel

// Holds the shipped tables to the limits that docs/content.md names.

#include <gmock/gmock.h>

#include "battle/enemies/enemy_table.h"
#include "battle/floors/floor_manager.h"
#include "economy/items/gold_chest.h"
#include "economy/items/item_service.h"
#include "economy/items/power_up.h"
#include "economy/upgrades/upgrades.h"
#include "engine/render/sprite.h"
#include "foundation/ids.h"
#include "foundation/localisation.h"
#include "foundation/table_file.h"
#include "support/economy_fixture.h"

namespace quarvel {
namespace {

double decades(const BigDoubleQOR& value) { return std::log10(value.num) + value.zeroKETA; }

TEST(FloorTable, EveryFloorIsFiniteAndHarderThanTheOneBelow) {
  FloorMana::buildRecords(DataFloor::load());
  ASSERT_EQ(FloorMana::FloorInfos.size(), 2605u);
  double below = -1;
  for (const FloorInfo& floor : FloorMana::FloorInfos) {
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
  EXPECT_NEAR(last.BaseATK / last.BaseHP, 0.005, 0.0001);
  EXPECT_NEAR(last.BaseCoin / last.BaseHP, 6.4e-19, 0.5e-19);
}

TEST(EnemyTable, GivesEveryFiveFloorsOfAHundredTheirOwnMonsterWithEnoughPictures) {
  const DataFloor floors = DataFloor::load();
  std::map<int, std::string> monsterOfGroup;
  std::set<std::string> monsters;
  for (const DataEnemy::Param& row : DataEnemy::load().param) {
    SCOPED_TRACE(row.Sprites);
    monsterOfGroup[row.Every1] = row.Sprites;
    monsters.insert(row.Sprites);
    EXPECT_TRUE(Sprite::find(fmt::format("{}/{}", row.Sprites, row.a - 1)));
    EXPECT_TRUE(Sprite::find(fmt::format("{}/boss_{}", row.Sprites, row.b - 1)));
    for (int floor = row.Every1; row.Mode == "b" && floor <= std::ssize(floors.param); floor += 100) {
      EXPECT_GE(row.b, floors.param[floor - 1].EnemyTimes) << "on floor " << floor;
    }
  }
  EXPECT_GE(monsters.size(), 20u);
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
    ParameHeroMyMana(upgrades).GetMyLVStat(row, stats, 0, true);
    EXPECT_GT(row.AddTime, 2);
    EXPECT_GT(stats.coinNextCost, std::exchange(priceBefore, stats.coinNextCost));
    if (row.ID == 0) {
      EXPECT_EQ(stats.coinNextCost.getDouble(), 15);
      continue;
    }
    const DataMy::Param& before = table.param[row.ID - 1];
    EXPECT_LE(std::log10((row.Hp + row.Atk) / (before.Hp + before.Atk)), 12);
    EXPECT_LE(row.CoinP1, before.CoinP1);
  }
  EXPECT_THAT(L::missingKeys(), testing::IsEmpty());
}

class ItemTable : public ItemTest {
 protected:
  static double valueAt(int itemID, int level) { return KakeraParameMane::GetPara1_LV(itemID, level); }

  // At the maximum level, with every entry of the magic stone on the item and its soldier skill maxed.
  static double highestValue(int itemID) {
    setLevel(itemID, maxOf(itemID));
    const auto entries = static_cast<int>(valueAt(ItemID::i58古の魔石＿, maxOf(ItemID::i58古の魔石＿)));
    cloud().Gaibu_ItemPlusData.emplace(entries, std::pair(itemID, ItemGaibuPowerUPMana_Tool::maxPlusLV(itemID)));
    const auto* skill = SolSkillDataMana::GetSolSkillDataアイテム強化系(itemID);
    return KakeraParameMane::GetPara1(itemID) * (skill ? skill->GetParameter1Double(skill->maxLv) : 1);
  }
};

TEST_F(ItemTable, NoValueOutgrowsWhatItsEffectCanBear) {
  std::map<int, double> limits = {{25, 32}, {26, 6}, {42, 60}, {68, 25}};
  for (const int cut : {4, 11, 13, 15, 17, 20, 21, 22, 27, 28, 65}) limits[cut] = 99;
  for (const auto& [id, limit] : limits) {
    EXPECT_NE(maxOf(id), 0) << "item " << id;
    EXPECT_LE(highestValue(id), limit) << "item " << id;
  }
}

TEST_F(ItemTable, HasTheMaximaThatTheRulesCountOn) {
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
    for (int level = 1; level <= (row.max == 0 ? 100 : row.max); ++level) {
      ASSERT_GT(valueAt(row.itemID, level), valueAt(row.itemID, level - 1)) << "level " << level;
    }
    KakeraParameMane::GetDataFromID(row.itemID);
  }
  EXPECT_THAT(L::missingKeys(), testing::IsEmpty());
}

TEST_F(ItemTable, TheFirstGoldChestOffersThreeOrdinaryItems) {
  EXPECT_EQ(ItemDataMana::GetItemData_DO(ItemID::i46ファイアーソード).BoxGold1, ItemData_DO::kGoldNever);
  int ordinaryChests = 0;
  for (int chest = 0; chest < 100; ++chest) {
    const auto offers = GoldChest::drawOffers(99, 1);
    ASSERT_EQ(offers.size(), 3u);
    ordinaryChests +=
        std::ranges::none_of(offers, [](const auto& offer) { return GoldChest::SutetaUPItem(*offer.row); });
  }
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
  for (const auto& [rows, reason] : cases) {
    const TableFile items = TableFile::parse(header + rows, "items");
    EXPECT_THAT([&] { ItemDataMana::join(items, gold); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace quarvel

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

// The plain gates as the code held them before they became a table, which must read back bit for bit.
TEST(ItemGateTable, HoldsTheGatesThatTheCodeHeld) {
  using enum ChestGates::Chests;
  using Gate = ChestGates::PlainGate;
  constexpr int kArmour = ItemID::i01大地の鎧＿;
  constexpr int kMjolnir = ItemID::i40ミョルニル;
  // clang-format off
  const std::vector<Gate> before = {
      {ItemID::i03ウィングブーツ, Any, 0, 0,
       {{14, 0.5f, kArmour}, {20, 0.4f, kArmour}, {23, 0.7f, kArmour}, {26, 0.6f, kArmour}}},
      {ItemID::i10青の秘薬＿, Any, 0, 0, {{209, 0.7f}}},
      {ItemID::i12金のコート, Any, 0, 0, {{209, 0.7f}}},
      {ItemID::i14ソロモンの杖, Any, 0, 0, {{209, 0.7f}}},
      {ItemID::i16エクスカリバー, Any, 0, 0, {{209, 0.7f}}},
      {kMjolnir, Any, 39, 250, {}, kArmour},
      {ItemID::i41ダークナイトアーマー, Any, 190, 290, {{2, 0.5f, kArmour}}, kArmour, {{kMjolnir, 1}}},
      {ItemID::i42ゲート＿＿, Any, 2.4f, 220, {{349, 0.3f}, {499, 0.4f}, {599, 0.5f}}, kArmour, {{kMjolnir, 1}}},
      {ItemID::i43ダークゲート, Any, 4.6f, 320, {{199, 0.4f}, {299, 0.5f}}, kArmour,
       {{kMjolnir, 1}, {ItemID::i42ゲート＿＿, 1}}},
      {ItemID::i49水の壺＿＿, Fiftieth, 45, 230},
      {ItemID::i50黄金の壺, Fiftieth, 49, 210},
      {ItemID::i52悪魔の目＿, Any, 12, 500, {{24, 0.4f}, {49, 0.3f}, {74, 0.4f}}, kArmour,
       {{kMjolnir, 1}, {ItemID::i43ダークゲート, 11}}},
      {ItemID::i58古の魔石＿, Hundredth, 180, 1640, {{0, 0.334f}, {1, 0.667f}}},
      {ItemID::i59量産型ゲイボルグ, Hundredth, 150, 1150, {{4, 0.5f}, {9, 0.4f}, {19, 0.5f}}},
      {ItemID::i60悪魔の仮面, Hundredth, 250, 1000, {{4, 0.5f}}},
      {ItemID::i61悪魔の血＿, Hundredth, 150, 1400, {{4, 0.5f}, {9, 0.3f}, {14, 0.25f}, {19, 0.25f}}},
      {ItemID::i62神秘の金の鍵, Fiftieth, 5, 1000,
       {{1, 0.2f}, {2, 0.5f}, {9, 0.3f, kArmour}, {39, 0.3f, kArmour}, {69, 0.3f, kArmour},
        {89, 0.9f}, {139, 0.7f}, {179, 0.7f}, {219, 0.7f}}},
      {ItemID::i63神秘の赤の鍵, Fiftieth, 7, 800,
       {{1, 0.2f}, {2, 0.5f}, {9, 0.3f, kArmour}, {39, 0.3f, kArmour}, {69, 0.3f, kArmour},
        {89, 0.9f}, {139, 0.9f}, {179, 0.7f}}},
      {ItemID::i65先人の書＿, Fiftieth, 5, 1000,
       {{1, 0.2f}, {2, 0.5f}, {9, 0.3f, kArmour}, {39, 0.5f, kArmour}, {69, 0.9f, kArmour},
        {89, 0.7f}, {139, 0.9f}, {189, 0.7f}}},
  };
  // clang-format on
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  const std::vector<Gate>& gates = ChestGates::plainGates();
  ASSERT_EQ(gates.size(), before.size());
  for (std::size_t i = 0; i < gates.size(); ++i) {
    const Gate& gate = gates[i];
    const Gate& old = before[i];
    SCOPED_TRACE(old.item);
    EXPECT_EQ(gate.item, old.item);
    EXPECT_EQ(gate.chests, old.chests);
    EXPECT_EQ(bits(gate.perLevel), bits(old.perLevel));
    EXPECT_EQ(bits(gate.base), bits(old.base));
    EXPECT_EQ(gate.otherwise, old.otherwise);
    EXPECT_EQ(gate.needs, old.needs);
    ASSERT_EQ(gate.steps.size(), old.steps.size());
    for (std::size_t j = 0; j < gate.steps.size(); ++j) {
      EXPECT_EQ(gate.steps[j].above, old.steps[j].above);
      EXPECT_EQ(bits(gate.steps[j].chance), bits(old.steps[j].chance));
      EXPECT_EQ(gate.steps[j].becomes, old.steps[j].becomes);
    }
  }
}

TEST(ItemGateTable, ARowThatTheGatesCouldNotUseIsRefused) {
  const std::string header =
      "item\tchests\tperLevel\tbase\totherwise\tneedItems\tneedLevels\tstepAbove\tstepChance\tstepBecomes\n";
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

// The two bursts as the code held them before they became a table, which must read back bit for bit.
TEST(BurstTable, HoldsTheStylesThatTheCodeHeld) {
  using Style = FloorBurst::Style;
  const std::pair<std::string_view, Style> before[] = {
      {"dragon_burst", {{1, 0.74f, 0.42f}, 1, 0.56f, 7, 0.25, 2, 0.8f}},
      {"flash_burst", {{1, 0.76f, 0.44f}, 0.7f, 0.48f, 6, 0.5, 3, 0.4f}},
  };
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  for (const auto& [name, old] : before) {
    SCOPED_TRACE(name);
    const Style& style = FloorBurst::styleOf(name);
    for (std::size_t i = 0; i < old.alphas.size(); ++i) EXPECT_EQ(bits(style.alphas[i]), bits(old.alphas[i]));
    EXPECT_EQ(bits(style.growthTime), bits(old.growthTime));
    EXPECT_EQ(bits(style.timeMax), bits(old.timeMax));
    EXPECT_EQ(style.damageFrame, old.damageFrame);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(style.damageShare), std::bit_cast<std::uint64_t>(old.damageShare));
    EXPECT_EQ(style.fadingFrames, old.fadingFrames);
    EXPECT_EQ(bits(style.fadeFactor), bits(old.fadeFactor));
  }
  EXPECT_EQ(FloorBurst::readStyles(TableFile::asset("tables/bursts.tsv")).size(), std::size(before));
}

TEST(BurstTable, ARowThatABurstCouldNotUseIsRefused) {
  const std::string header = "burst\talphas\tgrowthTime\ttimeMax\tdamageFrame\tdamageShare\tfadingFrames\tfadeFactor\n";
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

}  // namespace
}  // namespace quarvel

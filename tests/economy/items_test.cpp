/*
 * Checks what an item's level is worth and how levels and unopened chests are kept. Part of the
 * tests feed handmade rows straight into the value formula; the others change levels through the
 * save and read the results back through the item services, so the order of those calls matters.
 */
#include <gmock/gmock.h>

#include "economy/items/item_service.h"
#include "economy/items/power_up.h"
#include "engine/random.h"
#include "support/economy_fixture.h"

namespace quarvel {
namespace {

using ItemValue = ItemTest;

TEST_F(ItemValue, FollowsTheRowAndTheItemsOwnShape) {
  struct Case {
    ItemData_DO row;
    int level;
    double value;
  };
  // The step shrinks as the level rises. Twenty levels at 2 and twenty-five at 1 make 65 at level
  // 45; level 46 adds 0.5, and level 76 adds just 0.25, to 80.25.
  const ItemData_DO discount{.itemID = 21, .plusPara = 2, .plusLimitPara = 1, .plusLimitLine = 20};
  // In the first case the second parameter grows with each level: 4 * 10 + 2 * (0 + 1 + 2 + 3) =
  // 52. In the second the level is cut to the maximum of 3, which gives 30. Item 46 gets its value
  // although its row holds no parameters.
  const Case cases[] = {
      {{.itemID = 5, .plusPara = 10, .plusPara2 = 2}, 4, 52},
      {{.itemID = 5, .plusPara = 10, .max = 3}, 9, 30},
      {{.itemID = 1, .plusPara = 1000}, 0, 0},
      {{.itemID = 1, .plusPara = 1000}, 18, 1130},
      {{.itemID = 1, .plusPara = 1000}, 19, 19000},
      {{.itemID = 2, .plusPara = 1000}, 30, 29395},   // 0.88 is a hair less in single precision
      {{.itemID = 29, .plusPara = 1000}, 60, 54280},  // 55,800 after the first damping step
      {discount, 19, 38},
      {discount, 45, 65},
      {discount, 46, 65.5},
      {discount, 76, 80.25},
      {{.itemID = 36, .plusPara = 1}, 9, 9},
      {{.itemID = 36, .plusPara = 1}, 10, 40},
      {{.itemID = 36, .plusPara = 1}, 100, 6400},
      {{.itemID = 46}, 12, 612},
  };
  for (const auto& [row, level, value] : cases) {
    // Compared exactly, so the order and precision of the roundings in the formula are part of
    // what is tested.
    EXPECT_EQ(ItemParame(level, row).getParaP1(), value) << "item " << row.itemID << " at " << level;
  }
  EXPECT_EQ(KakeraParameMane::GetPara2_LV(46, 12), 60);
}

TEST_F(ItemValue, BonusLevelsPassTheMaximumAndShowApart) {
  const ItemData_DO row{.itemID = 40, .plusPara = 0.2, .max = 3, .prameAtoStr = "%"};
  // Both entries for item 40 count and the one for item 7 does not: 3 own levels and 3 bonus
  // levels at 0.2 make 1.2, twice what the maximum alone allows.
  cloud().Gaibu_ItemPlusData = {{{40, 2}, {7, 6}, {40, 1}}};
  ItemParame item(3, row);
  item.SetShopStrData();
  EXPECT_DOUBLE_EQ(item.getParaP1(), 1.2);
  EXPECT_EQ(item.paraStr_NoGaibu, "0.6%");
  EXPECT_EQ(item.paraStr, "0.6% <color=#66DDFF>(+0.6%)</color>");
}

TEST_F(ItemValue, AHeldItemOutlivesItsLevel) {
  SaveDatMediator::AddItemLv(2);
  // Raising the level must put new data in place of the old and not change it, or the held pointer
  // would show level 2 as well. The space before the number is a non-breaking one.
  const auto held = KakeraParameMane::GetDataFromIndex(0);
  SaveDatMediator::AddItemLv(2);
  EXPECT_THAT(KakeraParameMane::GetDataFromID(2)->name, testing::EndsWith(" LV\u00a02"));
  EXPECT_THAT(held->name, testing::EndsWith(" LV\u00a01"));
}

TEST_F(ItemValue, APotGivesATenthOfTheCrystalsUpToItsValue) {
  SaveDatMediator::AddOrUseCry(25);
  EXPECT_EQ(KakeraParameMane::getPara49_koorinotybi_str(), "");
  setLevel(49, 1);
  EXPECT_EQ(KakeraParameMane::getPara49_koorinotybi_str(), "HP +2.5% ");
  // A tenth of 1,000,025 crystals is far above the item's own value, which then becomes the limit.
  SaveDatMediator::AddOrUseCry(1'000'000);
  EXPECT_EQ(KakeraParameMane::getPara48_49_50_tubo(49), KakeraParameMane::GetPara1(49));
}

TEST_F(ItemValue, TheSanityCheckTripsOnlyWellPastAMaximum) {
  setLevel(2, 5'000'000);
  setLevel(46, 99'999);
  setLevel(57, maxOf(57) + KakeraParameMane::kLevelTolerance);
  EXPECT_FALSE(KakeraParameMane::GetCheckCheat());
  // The level for item 57 is worked out while it still stands at the last tolerated one, so adding
  // 1 just crosses the line.
  for (const auto& [id, level] : {std::pair(46, 100'100), std::pair(57, levelOf(57) + 1)}) {
    const int before = levelOf(id);
    setLevel(id, level);
    EXPECT_TRUE(KakeraParameMane::GetCheckCheat()) << id;
    // Puts the level back so that the next item is judged alone.
    setLevel(id, before);
  }
}

using Inventory = ItemTest;

TEST_F(Inventory, StacksFiveHundredChestsAndOpensTheNewestFirst) {
  // An empty stack gives -1, because 0 is a floor that can be stored, as the first push below
  // shows.
  EXPECT_EQ(ItemFuncExtends::getFloor_And_Set0_NotGetItem(), -1);
  for (int floor = 0; floor < 500; ++floor) ASSERT_TRUE(ItemFuncExtends::setFloor_NotGetItem(floor));
  EXPECT_FALSE(ItemFuncExtends::setFloor_NotGetItem(500));
  EXPECT_EQ(ItemFuncExtends::getFloor_And_Set0_NotGetItem(), 499);
  EXPECT_EQ(ItemFuncExtends::GetLeftNotGetItemStackCount(), 499);
}

TEST_F(Inventory, ListsLevelsByIdForTheServer) {
  EXPECT_EQ(ItemFuncExtends::GetItemListStr(), "[]");
  for (const int id : {5, 0, 1, 5}) SaveDatMediator::AddItemLv(id);
  // The position is the id, and the list ends at the highest item owned. Ids 2 to 4 appear as
  // zeros, and item 5 was added twice.
  EXPECT_EQ(ItemFuncExtends::GetItemListStr(), "[1,1,0,0,0,2]");
}

TEST_F(Inventory, GivesBackBoughtFireSwordsButNotAnImplausibleNumber) {
  SaveDatMediator::SetFireSordCheckVal(17);
  ItemFuncExtends::Check();
  EXPECT_EQ(levelOf(46), 17);
  // A recorded number this high is passed over as a whole, not cut down, so the level stays at 17.
  SaveDatMediator::SetFireSordCheckVal(10'000);
  ItemFuncExtends::Check();
  EXPECT_EQ(levelOf(46), 17);
}

TEST(BonusLevels, AreThePatternsStepsTimesTheItemsMultiplier) {
  for (const auto& [value, levels] : {std::pair(0.1, 6), {0.3, 4}, {0.6, 3}, {0.9, 1}}) {
    // The value is copied into the source, which stays in use after the loop: the call for item 46
    // below still draws from it and gets no levels at all.
    Random::setSource([drawn = value] { return drawn; });
    EXPECT_EQ(ItemGaibuPowerUPMana_Tool::GetRandPlusLV(5), levels);
  }
  EXPECT_EQ(ItemGaibuPowerUPMana_Tool::GetRandPlusLV(46), 0);
}

}  // namespace
}  // namespace quarvel

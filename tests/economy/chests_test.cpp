#include <gmock/gmock.h>

#include <random>

#include "economy/items/chest_draw.h"
#include "economy/items/gold_chest.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "support/economy_fixture.h"

namespace quarvel {
namespace {

class Chests : public ItemTest {
 protected:
  static int draw(int floor) { return ItemGetMana::LVUPITEM_GetItemFromFloorLevel(floor)->itemID; }

  // Leaves the items without a maximum and this one.
  static void maxOutAllBut(int itemID) {
    for (int id = 0; id < ItemID::kCount; ++id) setLevel(id, id == itemID ? 0 : maxOf(id));
  }

  // The share of a floor's chests that hold the item.
  static double odds(int itemID, int floor) {
    constexpr int kDraws = 2000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += draw(floor) == itemID;
    return static_cast<double>(hits) / kDraws;
  }
};

TEST_F(Chests, OfTheFirstFloorsAreScripted) {
  EXPECT_EQ(draw(19), 44);
  EXPECT_EQ(draw(39), 2);
  EXPECT_EQ(draw(69), 1);
  setLevel(44, 1);
  DataVIro81Wrapper::resetTimes_pto7(2);
  EXPECT_EQ(draw(19), 2);
  EXPECT_EQ(draw(69), 2);
}

TEST_F(Chests, ALifetimeOfThemBringsEveryItemButTheFireSwordAndPassesNoMaximum) {
  DataVIro81Wrapper::resetTimes_pto7(1);
  for (int chest = 0; chest < 100'000; ++chest) {
    // As in play, every tenth floor may have one.
    const int id = draw(chest % 250 * 10 + 9);
    SaveDatMediator::AddItemLv(id);
    ASSERT_TRUE(maxOf(id) == 0 || levelOf(id) <= maxOf(id)) << "item " << id;
  }
  for (int id = 0; id < ItemID::kCount; ++id) EXPECT_EQ(levelOf(id) > 0, id != 46) << "item " << id;
}

// Each closed floor stays below its gate even with the 150 floors that luck can add.
TEST_F(Chests, KeepAnItemBackUntilItsGateOpens) {
  struct Gate {
    int item;
    int level;
    int closedAt;
    int openAt;
  };
  constexpr Gate kGates[] = {
      {40, 0, 89, 259},    {45, 0, 189, 459},     {60, 1, 1089, 1299}, {60, 0, 1989, 1999},
      {25, 9, 1449, 1699}, {21, 104, 1799, 2099}, {57, 2, 1039, 1199}, {33, 9, 1179, 1349},
  };
  DataVIro81Wrapper::resetTimes_pto7(1);
  // A value above 0.8 would let a fiftieth floor draw a refused item anew, past its gate.
  Random::setSource([engine = std::minstd_rand()]() mutable { return engine() % 8000 / 10000.0; });
  for (const Gate& gate : kGates) {
    SCOPED_TRACE(fmt::format("item {} at level {}", gate.item, gate.level));
    maxOutAllBut(gate.item);
    for (const int id : {1, 2, 29, 30, 31, 32, 36, 47}) setLevel(id, 9000);
    setLevel(gate.item, gate.level);
    EXPECT_EQ(odds(gate.item, gate.closedAt), 0);
    EXPECT_GT(odds(gate.item, gate.openAt), 0);
  }
}

TEST_F(Chests, TurnThePlainGearIntoItsSuccessorsHigherUp) {
  for (int chest = 0; chest < 500; ++chest) {
    EXPECT_THAT(draw(579), testing::Not(testing::AnyOf(1, 2)));
    EXPECT_THAT(draw(909), testing::Not(testing::AnyOf(1, 2, 29, 30)));
  }
  setLevel(32, 14'999);
  EXPECT_EQ(ItemGetMana::ATKHPItemHosei(32, 30), 32);
  setLevel(32, 15'000);
  Random::setSource([] { return 0.84; });
  EXPECT_EQ(ItemGetMana::ATKHPItemHosei(32, 30), 30);
}

TEST_F(Chests, GiveTheSwordWhenOnlyTheExcludedItemIsWithinReach) {
  EXPECT_EQ(ItemGetMana::GetRandomItemFromRankID_Zyogai(46, {.ids = {7, 46, 1}, .lvmaxTimes = 1}, 100), 2);
}

TEST_F(Chests, OfGoldNeverOfferMoreThanAnItemCanStillRise) {
  DataVIro81Wrapper::resetTimes_pto7(1);
  maxOutAllBut(5);
  for (const int left : {0, 3}) {
    setLevel(5, maxOf(5) - left);
    for (int chest = 0; chest < 40; ++chest) {
      const auto offers = GoldChest::drawOffers(99 + 50 * chest, chest % 2 + 1);
      ASSERT_EQ(offers.size(), 3u);
      for (const auto& [row, count] : offers) {
        EXPECT_NE(row->itemID, 46);
        EXPECT_TRUE(row->max == 0 || levelOf(row->itemID) + count <= row->max) << "item " << row->itemID;
      }
    }
  }
}

TEST_F(Chests, OfGoldOfferEverythingElseBeforeAMaxedItem) {
  // Every draw is the same, so the offers have to be filled up from the ranked list.
  Random::setSource([] { return 0.0; });
  maxOutAllBut(-1);
  const auto offers = GoldChest::drawOffers(99, 2);
  ASSERT_EQ(offers.size(), 3u);
  for (const GoldChestOffer& offer : offers) EXPECT_EQ(offer.row->max, 0) << "item " << offer.row->itemID;
}

}  // namespace
}  // namespace quarvel

/*
 * Checks the work that the game object does around a fight: throttled all-saves, coins for the
 * hours away, and heroes summoned by tapping. Saves and bonuses depend on elapsed time, so the
 * tests move the clock with wait and away and watch stored counters. The order of the steps
 * matters, since each check starts from the time the one before it left behind.
 */
#include "economy/hub.h"
#include "battle/battle_fixture.h"
#include "economy/items/item_service.h"
#include "economy/ranking/timed_battle.h"

namespace quarvel {
namespace {

class AllSave : public BattleTest {
 protected:
  // Whether an all-save goes through now.
  static bool saves() {
    // An all-save stores the camera height, so a zero that gets overwritten shows that it went
    // through. This works only while the camera stands at a height other than 0.
    Counters::gameCameraPosY_pto13(0);
    game().allSave(false);
    return Counters::gameCameraPosY_pto13() != 0;
  }
};

TEST_F(AllSave, IsThrottledAndStopsWhenThePlayerIsGone) {
  startAt(1);
  EXPECT_FALSE(saves());
  driver.wait(3.1);
  EXPECT_TRUE(saves());
  // After a save the next one is refused at 2.3 s and accepted at 2.5 s.
  driver.wait(2.3);
  EXPECT_FALSE(saves());
  driver.wait(0.2);
  EXPECT_TRUE(saves());

  // The trace gathers the steps of the reset, the refused save and the save with true, so it has
  // to be empty before the first of them.
  MainParameMana::errorCheckStr214.clear();
  game().gameReset();
  EXPECT_FALSE(saves()) << "not twice in a frame";
  game().allSave(true);
  EXPECT_EQ(MainParameMana::errorCheckStr214, "ababd");

  Counters::gameCameraPosY_pto13(0);
  driver.wait(115);
  EXPECT_NE(Counters::gameCameraPosY_pto13(), 0) << "the idle save";
  // With the 115 s above, more than 22 minutes have passed without a tap, and saves are refused. A
  // single tap brings them back at once.
  driver.wait(1210);
  EXPECT_FALSE(saves());
  driver.tap({10, 600});
  EXPECT_TRUE(saves());
}

class OfflineBonus : public BattleTest {
 protected:
  // The first resume only arms it.
  void SetUp() override {
    startAt(6);
    // -1 stands for no stored time. The two hours away then earn nothing but leave a time to count
    // from.
    Counters::kidouBounusTime_pto9(-1);
    driver.run("away 7200\nwait 1\nexpect-no-text Coins earned!");
    ASSERT_GT(Counters::kidouBounusTime_pto9(), 1);
  }

  void expectOffer(double hours) {
    const double before = coins();
    driver.run("wait 1\nexpect-text Coins earned!\npress Collect\nwait 1");
    const double expected = (DataFloor::load().param[6].BaseCoin * 0.99 + 1) * (hours + 0.08) * 6 + 60;
    EXPECT_NEAR(coins() - before, expected, expected * 1e-3);
  }
};

TEST_F(OfflineBonus, PaysForTheHoursAwayUpToItsLimit) {
  // Twelve hours away pay for 11, and the 30 hours further down for 16.
  driver.away(12 * 3600);
  expectOffer(11);
  driver.run("away 60\nwait 1\nexpect-no-text Coins earned!");
  // The minute above was too short for an offer but is not lost: 60 + 70 = 130 s are paid, and the
  // 200 s of play between them are left out.
  driver.run("wait 200\naway 70");
  expectOffer(130.0 / 3600);
  driver.away(30 * 3600);
  expectOffer(16);
}

TEST_F(OfflineBonus, WaitsBehindAButtonWhenTheServerIsSilent) {
  // Moves the stored time back by two hours; the zeros in the call stand for an answer that did
  // not come.
  Counters::kidouBounusTime_pto9(Counters::kidouBounusTime_pto9() - 7200);
  game().kidouBounus_skillTimeCheck_OnNetTime(0, 0);
  driver.run("wait 1\npress event.offline_bonus");
  expectOffer(2);
}

TEST_F(OfflineBonus, LeavesATimedBattleAlone) {
  const double since = Counters::kidouBounusTime_pto9();
  game().mainParaMana->timeRankingMana->timeRankingON = true;
  // This time would be worth two hours, yet the stored time must not move during a timed battle.
  game().kidouBounus_skillTimeCheck_OnNetTime(1, since + 7200);
  EXPECT_EQ(Counters::kidouBounusTime_pto9(), since);
}

using Taps = BattleTest;

TEST_F(Taps, SummonSeveralHeroesWithTheSpear) {
  startAt(1);
  driver.run("give item 26 2");
  const auto extra = static_cast<int>(KakeraParameMane::GetPara1(26));
  ASSERT_GT(extra, 0);
  tapWorld({0, 60});
  EXPECT_EQ(units().heroTimes, 1 + extra);
}

TEST_F(Taps, BringSevenHeroesAtMostAndOneForAnImpossibleSpear) {
  startAt(1);
  driver.run("give hero-skill 1 10");
  // A spear of 7 would make 1 + 7 = 8 heroes and is cut to 7, while 8 counts as impossible and
  // leaves one hero.
  for (const auto& [spear, heroes] : {std::pair{7, 7}, std::pair{8, 1}}) {
    // Only bonus levels lift the spear past its maximum.
    cloud().Gaibu_ItemPlusData = {{ItemID::i26ゲイボルグ, spear}};
    ASSERT_EQ(KakeraParameMane::GetPara1(ItemID::i26ゲイボルグ), spear);
    // The game works with item values it took over earlier, so it has to take in the new level
    // before the tap.
    game().updateItem();
    const int before = Counters::heroMakeSum_bfo5();
    tapWorld({0, 60});
    EXPECT_EQ(Counters::heroMakeSum_bfo5() - before, heroes);
  }
}

}  // namespace
}  // namespace quarvel

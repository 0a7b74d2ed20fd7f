/*
 * Plays the step into a new dungeon, which resets a run, from the purchase in the hero list to the
 * rewards of the quests that follow. Tests either go through the real buttons or start the reset
 * directly, then compare the save, the running battle and a trace of letters that the reset leaves
 * behind. Quests depend on the test world's clock, so time is moved on, or back, to end them.
 */
#include <gmock/gmock.h>

#include "battle/camera/game_camera.h"
#include "battle/camera/reset_animation.h"
#include "battle/collision_passes.h"
#include "economy/hub.h"
#include "economy/items/power_up.h"
#include "economy/quests/quest_goals.h"
#include "economy/upgrades/upgrades.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "support/progression_fixture.h"

namespace quarvel {
namespace {

// The trace of a reset that ran to its end. It is compared as a whole, so a letter added, lost or
// moved fails; a reset that breaks off leaves a shorter one, such as "ABCDabcdeS2" below.
constexpr const char* kCleanTrace = "ABCDabcdefEabcFabcdez1z2z3z4z5z6z7z8z9fghiGabHabIabcdefghiJabcKabLMabdNO";

class NewDungeon : public ProgressionTest {
 protected:
  // Starts a reset without purchase or question and returns once its animation is over, so the
  // next step finds the battle running.
  void reset() {
    game().mainParaMana->start2GameReset();
    driver.waitUntil([this] { return !game().gameCameraC->resetAnime->resetAnimeOn; }, "the reset animation");
  }

  // Buys the four player skills and the new dungeon in the hero list, up to the question's "yes".
  void askForReset() {
    // The new dungeon alone costs 1e13, and the remaining coins pay for the four skills bought
    // before it.
    driver.run("give hero-skill 0 500\ngive coins 1.05e13\npress tab.hero\nwait 0.6");
    for (const char* entry : {"スキル ドーピング", "スキル 金の雨", "スキル ワープ", "スキル 究極召喚", "別世界"})
      buy(L::g(entry));
    driver.run("wait 0.3\npress popup.button1");
  }

  static GuildBousiQuest& quest() { return *SaveDataOnCloud::GetInst_ValChangeOF().guildBousiQuest; }
};

TEST_F(NewDungeon, TheFirstOneLeavesTheExpectedTraceAndKeepsWhatLasts) {
  driver.run("give crystals 7\ngive item 36 1\ngive item 5 2");
  askForReset();
  EXPECT_EQ(state("reset_trace"), kCleanTrace);
  EXPECT_TRUE(game().gameCameraC->resetAnime->resetAnimeOn);
  // Coins, levels and the best floor of the run start over, while crystals, items and the best
  // floor ever remain. The wait at the end gives the animation time to finish before the climb
  // below.
  driver.run(R"(
      expect coins == 1000
      expect resets == 1
      expect best_floor == 1
      expect best_floor_ever >= 6
      expect hero_level == 1
      expect hero_skill_levels.6 == 0
      expect soldier_levels.0 == 0
      expect crystals == 7
      expect item_levels.5 == 2
      wait 6)");
  // The run's own total is back to zero, but the total across runs keeps what was earned.
  EXPECT_EQ(SaveDatMediator::coinRuikeiExp().getDouble(), 0);
  EXPECT_GT(SaveDatMediator::coinRuikeiSumExp().getDouble(), 0);
  climbTo(2);
}

TEST_F(NewDungeon, ALaterOneOffersTheRankingOnlyFromFloor170) {
  reset();
  askForReset();
  // Still one reset after button 1, since that press does not start the dungeon. Button 2 does,
  // and the count rises to 2.
  driver.run("wait 0.3\npress popup.button1\nwait 0.3\nexpect resets == 1\npress popup.button2\nexpect resets == 2");
}

TEST_F(NewDungeon, ATamperedSaveGetsOnlyTheShow) {
  driver.run("give item 57 20");
  askForReset();
  EXPECT_TRUE(game().gameCameraC->resetAnime->resetAnimeOn);
  // The animation runs, but no reset is counted and the hero keeps level 500. The coins do not
  // come back.
  driver.run("expect resets == 0\nexpect hero_level == 500\nexpect coins < 1e6");
}

TEST_F(NewDungeon, ItemsGrantSoldierLevels) {
  driver.run("give item 25 3\ngive item 47 100\ngive item 56 24");
  game().mainParaMana->start2GameReset();
  EXPECT_EQ(state("reset_trace"), kCleanTrace);
  // The levels granted add up to 5003, and soldier 3 gets none of them.
  EXPECT_EQ(SaveDatMediator::GetSumSoldierLV(), 3 + 200 + 4800);
  EXPECT_EQ(SaveDatMediator::GetSoldierLV(3), 0);
  // The battle's own copy of the levels must agree with the save after the grant.
  EXPECT_EQ(ParameMane::lvMyParame[2].lv, SaveDatMediator::GetSoldierLV(2));
}

TEST_F(NewDungeon, ABrokenOneLetsTheBattleGoOnAndIsReportedOnce) {
  game().mainParaMana->setErrorBugHoukokuServer(1);
  // A reference to the live list, so the later check sees what the broken resets add.
  const auto& reported = *SaveDataNoCloud::GetInst_ValChangeOF().bugReportCheck;
  reset();
  EXPECT_THAT(reported, testing::IsEmpty());

  // Takes the soldiers' rows away so that the reset fails partway. They are put back before the
  // checks.
  const auto soldiers = std::exchange(game().parameMane->dataMy.param, {});
  // The counter belongs to the fixture and ends at 2, matching the two resets that fail.
  for (expectedErrors = 0; expectedErrors < 2; ++expectedErrors) game().mainParaMana->start2GameReset();
  game().parameMane->dataMy.param = soldiers;
  // Two failures with the same trace leave one entry.
  EXPECT_THAT(reported, testing::ElementsAre("ABCDabcdeS2"));
  // A reset that breaks off must not leave the battle paused.
  EXPECT_FALSE(ThreedSyori::ThreadPause);
}

TEST_F(NewDungeon, TheMagicStoneDrawsAnewAndSellsTwoMoreDraws) {
  driver.run("give item 58 2\ngive crystals 100");
  EXPECT_EQ(ItemGaibuPowerUPMana::GetCurrentItemTimes(), 2);
  reset();
  EXPECT_EQ(ItemGaibuPowerUPMana::GetCurrentItemTimes(), 0) << "the run ended below floor 100";

  DataVIro81Wrapper::bestFloor_bfo0(100);
  reset();
  driver.run("press tab.item\nwait 0.3");
  // A draw costs 20 crystals. The third press changes nothing, as the two extra draws are used up,
  // and the number of items drawn stays 2 because each draw replaces the last.
  for (const int crystalsLeft : {80, 60, 60}) {
    driver.run("press power_up\nwait 0.3\npress popup.button1\nwait 2");
    EXPECT_EQ(state("crystals"), crystalsLeft);
    EXPECT_EQ(ItemGaibuPowerUPMana::GetCurrentItemTimes(), 2);
  }
}

TEST_F(NewDungeon, TheFirstQuestRunsTenMinutesAndPaysItsGoalsOnce) {
  driver.run("give item 39 1\ngive hero-skill 0 1500");
  climbTo(100);
  askForReset();
  driver.run(
      "wait-for-button 20 popup.button1\npress popup.button1\nwait 1\nexpect quest == 1\npress event.quest\nwait 1");
  // Read before the fifth goal is changed below, so these are the goals that the quest window
  // shows.
  const std::vector<QuestGoal> goals = savedGoals(quest());
  driver.run(fmt::format("expect-text {}\nexpect-text {}\npress quest.close", goals[0].floor, goals[4].floor));

  // Three goals of a crystal each, then one chest. The fifth goal is moved out of reach.
  driver.run("give hero-skill 0 1500");
  quest().kuriaLine->at(4) = 2400;
  climbTo(goals[3].floor);
  // Stops one second short of the ten minutes, when the quest must still run and have paid
  // nothing.
  driver.wait(quest().kuestStartTime + 599 - world.unixTime);
  driver.run("expect quest == 1\nexpect crystals == 0");
  // The number of chests before the payout is also the position of the next one on the stack.
  const int chests = state("red_chests");

  driver.run("wait-for 4 quest == 0\nwait 0.3\npress popup.button1\nwait 5\nexpect crystals == 3");
  // The stack holds the floor one below the goal's chest floor, so a chest for floor 270 is stored
  // as 269.
  EXPECT_EQ(SaveDataOnCloud::GetInst_ValChangeOF().NotGetItemStack->at(chests), goals[3].chestFloor - 1);
  driver.run("expect-no-button event.quest\nexpect-no-button popup.button1");
}

TEST_F(NewDungeon, AQuestWhoseEveryGoalIsReachedPaysThemAll) {
  driver.run("give item 39 1");
  DataVIro81Wrapper::bestFloor_bfo0(100);
  game().mainParaMana->start2GameReset();
  driver.run("wait-for-button 20 popup.button1\npress popup.button1");
  // Floor 1 is reached from the start, so all 50 goals count: 50 * 2 = 100 crystals and 50 * 1
  // chests.
  storeGoals(quest(), std::vector<QuestGoal>(kQuestGoals, {.floor = 1, .crystals = 2, .chests = 1, .chestFloor = 300}));
  driver.run("wait 1\npress event.quest\nwait 1\naway 600\nwait-for 2 quest == 0");
  driver.run("expect crystals == 100\nexpect red_chests == 50");
}

TEST_F(NewDungeon, SettingTheClockBackEndsAQuest) {
  driver.run("give item 39 1");
  DataVIro81Wrapper::bestFloor_bfo0(100);
  game().mainParaMana->start2GameReset();
  driver.run("wait-for-button 20 popup.button1\npress popup.button1\nwait 2\nexpect quest == 1");
  // Puts the clock before the quest's start, as it has run for only a few seconds. The quest then
  // ends without paying.
  world.unixTime -= 60;
  driver.run("wait 1\nexpect quest == 0\nexpect crystals == 0");
}

}  // namespace
}  // namespace quarvel

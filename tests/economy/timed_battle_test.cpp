#include "economy/ranking/timed_battle.h"

#include <gmock/gmock.h>

#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/quests/quest_manager.h"
#include "economy/ranking/network.h"
#include "economy/ranking/results.h"
#include "economy/ranking/tools.h"
#include "engine/application.h"
#include "foundation/text/localisation.h"
#include "online/online_fixture.h"
#include "save/counters.h"
#include "save/records/records.h"
#include "screens/overlays/loading_screen.h"

namespace quarvel {
namespace {

TEST(TimedBattleRules, APlaceIsAPercentage) {
  // The place is the rank in percent, rounded down but at least 1: rank 139 of 200 is 69.5 and
  // gives 69, while rank 1 is 0.5 and gives 1.
  for (const auto& [rank, place] : {std::pair{1, 1}, {60, 30}, {139, 69}, {140, 70}, {200, 100}}) {
    EXPECT_EQ(TRankTool::getZyuni(rank, 200), place);
  }
}

TEST(TimedBattleRules, TheDayTurnsAtMidnightUtc) {
  // Day 2 begins at 2 x 86,400 = 172,800 seconds. Text that is no number gives day 0.
  for (const auto& [time, day] : {std::pair{"172799.9", 1}, {"172800", 2}, {"soon", 0}}) {
    EXPECT_EQ(TRankTool::getDayID(time), day) << time;
  }
}

TEST(TimedBattleRules, ThePlaceAndTheDaysMissedMoveTheLeague) {
  const struct {
    int from, daysMissed, place, to;
    const char* text;
  } cases[] = {
      {0, 0, 30, 1, "C → B"},     {1, 0, 31, 1, "B → B"},  {1, 0, 69, 1, "B → B"}, {1, 0, 70, 0, "B → C"},
      {2, 0, 1, 2, "A → A"},      {0, 9, 80, 0, "C → C"},  {1, 1, 50, 0, "B → C"}, {2, 1, 1, 2, "A → B → A"},
      {2, 1, 90, 0, "A → B → C"}, {2, 40, 90, 0, "A → C"},
  };
  for (const auto& [from, daysMissed, place, to, text] : cases) {
    const LeagueMove move(from, daysMissed, place);
    EXPECT_EQ(move.text, text);
    EXPECT_EQ(move.league, to) << text;
  }
}

TEST(TimedBattleRules, EachPlaceHasItsBandOfRewards) {
  TimeRankingHousyuMana rewards;
  for (const auto& [place, chests] : {std::pair{1, 9}, {2, 8}, {3, 8}, {4, 7}, {31, 6}, {75, 5}, {76, 4}, {250, 4}}) {
    EXPECT_EQ(rewards.GetHousyu(2, place)->redBox, chests) << place;
  }
  EXPECT_EQ(rewards.GetHousyu(-4, 60)->ToString(),
            "crystal:-1 redBox:-1 goldBoxLV2:-1 goldBoxLV3:-1 skill1:5 skill2:8");
  // A place below 1 has no band and gives a null pointer, which a caller has to check before use.
  EXPECT_EQ(rewards.GetHousyu(1, -1), nullptr);
}

// The game reset that waits for the way in is only counted here.
class TimedBattle : public OnlineTest {
 protected:
  static constexpr int kDay = TRankTool::kSecondsPerDay;

  void SetUp() override {
    goOnline();
    driver.run("start\nwait-for 15 video_ready == true");
  }

  TimeRankingMana& battle() { return *driver.scene().mainGame->mainParaMana->timeRankingMana; }
  // This is the live record, so a test that assigns to it changes what the game reads next.
  static TimeRanking& saved() { return TimeRankingMana::changeRecord(); }
  static int today() { return TRankTool::deviceDayID(); }

  // Moves every clock on to that second of tomorrow.
  void sleepUntil(double second) {
    // Worked out before any clock moves, since today() follows the device clock. The same wait
    // then goes to the world's time and to the application's, because a gap between them makes the
    // entry refuse with a wrong clock.
    const double wait = (today() + 1.0) * kDay + second - world.unixTime;
    world.unixTime += wait;
    Application::passRealTime(wait);
    driver.wait(0.5);
  }

  void enter() {
    // Each entry is counted from zero, so the check for exactly one reset concerns this entry
    // alone.
    resets = 0;
    battle().openRankingWindow_newDungeon([this] { ++resets; });
    driver.wait(2);
  }

  void start() {
    enter();
    driver.run("press ten_minutes.enter\nwait 0.1\nexpect timed_battle == true");
  }

  void finishOn(int floor) {
    // The floor is set while the battle still runs, as it is the result sent at the end. The wait
    // of 601 seconds outlasts the ten minutes by one, and the 4 after it leave time for the reply.
    DataVIro81Wrapper::bestFloor_bfo0(floor);
    driver.run("wait-for 601 timed_battle == false\nwait 4");
  }

  void expectEntryEndedOnce() {
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(AllLoadingScreen::inst->isON());
    // Closing once more would run a callback that had been kept, and the count would go to 2.
    battle().closeSelect();
    EXPECT_EQ(resets, 1) << "the reset is still stored";
  }

  void answer(const std::string& page, std::string body) { forged[page] = {.status = 200, .body = std::move(body)}; }
  std::string now() const { return fmt::format("time={:.0f}", world.unixTime); }

  int resets = 0;
};

TEST_F(TimedBattle, EntryIsClosedAroundMidnight) {
  // Seconds from midnight: 23:29:55 is open, 23:30:01 and 00:04:55 are closed, and 00:05:01 is
  // open again. The five seconds before a limit leave room for the 2.5 that sleepUntil and enter
  // wait.
  for (const auto& [second, isOpen] : {std::pair{-1805, true}, {-1799, false}, {295, false}, {301, true}}) {
    sleepUntil(second < 0 ? kDay + second : second);
    enter();
    driver.run(isOpen ? "expect-button ten_minutes.enter" : "expect-text 23:30:00 - 00:05:00");
    // While the window is open the reset has to wait; it runs once the player goes back.
    EXPECT_EQ(resets, 0);
    driver.back();
    expectEntryEndedOnce();
  }
}

TEST_F(TimedBattle, JapaneseWritesTheHeadingAndTheBestRecordWithoutSpaces) {
  L::chengLang(kJapanese);
  for (const auto& [rank, shown] : {std::pair{0, "最高 -%(-)"}, {20, "最高 20%(300階)"}}) {
    // The whole record is replaced, so no field carries over from the pass before. A rank of 0
    // means no best yet, and the floor stays hidden even though 300 is stored.
    saved() = {.best10Rank = rank, .best10Floor = 300, .rankingStartVar = 1};
    enter();
    driver.run(fmt::format("expect-text 制限時間:10分\nexpect-text {}\nback", shown));
    expectEntryEndedOnce();
  }
}

TEST_F(TimedBattle, EveryRefusalLetsTheResetGoOn) {
  // The first reply lacks the date and the second has a time that is no number.
  for (const std::string& reply : {now(), std::string("time=soon&date=1")}) {
    answer("TiRaCurrentData", reply);
    enter();
    driver.run("press ten_minutes.enter\nwait 0.5\nexpect-text maintenance\nback\nexpect timed_battle == false");
    expectEntryEndedOnce();
  }

  // Without the forged replies, the switched-off network is the only reason left for a refusal.
  forged.clear();
  enter();
  driver.run("net off\npress ten_minutes.enter\nwait 0.5\nexpect-text Error 510\nback\nnet on");
  expectEntryEndedOnce();

  // Only the world's time moves here, so it runs 200 seconds ahead of the device.
  world.unixTime += 200;
  enter();
  driver.run("expect-text clock is wrong\nback");
  expectEntryEndedOnce();
}

TEST_F(TimedBattle, AndSoDoesEveryVideoThatEarnsNothing) {
  // Today's battle counts as used, which makes the entry offer a video first.
  saved().lastEndBattleDayID = today();
  // The order matters: the fourth script leaves its two settings on, and the fifth runs under them
  // and is told to try later.
  for (const char* script : {
           "press popup.button2",
           "press popup.button1\nwait 2\npress video.close\nwait 6",
           "net off\npress popup.button1\nwait 2\nback\nnet on",
           "set standins.ads.fail_to_show true\nset standins.ads.no_fill true\npress popup.button1\nwait 2",
           "press popup.button1\nexpect-text try again later\nback",
       }) {
    SCOPED_TRACE(script);
    enter();
    driver.run(script);
    expectEntryEndedOnce();
    EXPECT_EQ(saved().nextMovieComp, 0);
  }
}

TEST_F(TimedBattle, AWholeVideoBuysOneMoreBattle) {
  saved().lastEndBattleDayID = today();
  enter();
  // Closed after 6 seconds, the video counts, unlike the one closed after 2 in the test above.
  // Going back does not lose the battle it earned, which the start below uses up.
  driver.run("press popup.button1\nwait 6\npress video.close\nwait-for-button 0.6 ten_minutes.enter\nback");
  expectEntryEndedOnce();

  start();
  expectEntryEndedOnce();
  enter();
  driver.run("expect-text only once a day");
}

TEST_F(TimedBattle, TheClockWaitsForAQuestAndIsVoidAfterMidnight) {
  // This is 23:28:20, shortly before the entry closes.
  sleepUntil(kDay - 1900);
  start();
  // A reference to the game's own flag: while it is set, 20 seconds pass and the clock still reads
  // 599.
  bool& questWaits = driver.scene().mainGame->kuestMana->kuestuStartMati;
  questWaits = true;
  driver.run("wait 20\nexpect-text 599s");
  questWaits = false;
  driver.run("wait 10\nexpect-text 589s");

  sleepUntil(0);
  // The wait runs past the full ten minutes, so a floor sent late would show up below. The void
  // battle also leaves the day unused.
  driver.run("wait 1\nexpect-text Void\nexpect timed_battle == false\nwait 600");
  EXPECT_THAT(sent("TiRaSendFl"), testing::IsEmpty());
  EXPECT_EQ(saved().lastEndBattleDayID, 0);

  driver.scene().mainGame->mainParaMana->start2GameReset();
  driver.run("expect-no-text Void");
}

TEST_F(TimedBattle, AFloorThatWasNeverSentDoesNotCountForTheNextDay) {
  start();
  driver.run("net off");
  finishOn(90);
  driver.run("expect-text Error 510\nback\nnet on");
  battle().BUTTON_housyuWindow();
  driver.run("wait 3\nexpect-text Stay online\nback");

  // One in the morning, well after the entry has opened again.
  sleepUntil(3600);
  start();
  finishOn(40);
  EXPECT_THAT(sent("TiRaSendFl").back().form, testing::Contains(testing::Pair("s_floor", "40")));

  // Sending the same floor again must add no request.
  battle().timeRankingNetworkMana->sendFloor_startWWW(40);
  EXPECT_EQ(sent("TiRaSendFl").size(), 2u) << "the server has confirmed that floor";
}

TEST_F(TimedBattle, OnlyASoundResultIsTaken) {
  // A battle ended yesterday and its result is due today, so entering asks the server for it.
  saved() = {.startBattleDayID = today() - 1,
             .lastEndBattleDayID = today() - 1,
             .resOkDayID = today(),
             .best10Rank = 20,
             .best10Floor = 300,
             .rankingStartVar = 1};
  // True marks a reply that is shown as a fault, such as a rank among 0 players. The last three
  // hold no result to give and let the player straight through to the selection.
  const std::pair<std::string, bool> replies[] = {
      {"varerror=1", true},
      {now() + "&GetScore=200&GetSum=0&GetRank=1", true},
      {now() + "&GetScore=200&GetRank=1", true},
      {now() + "&GetScore=200&GetSum=9&GetRank=first", true},
      {"time=now&GetScore=200&GetSum=9&GetRank=1", true},
      {now() + "&DataDelete=1&GetScore=200&GetSum=9&GetRank=1", false},
      {now() + "&GetScore=0&GetSum=0", false},
      {now(), false},
  };
  for (const auto& [reply, isFault] : replies) {
    SCOPED_TRACE(reply);
    answer("TiRaGetZyuni", reply);
    enter();
    driver.run(isFault ? "wait 4\nexpect-text maintenance\nback" : "wait 4\npress timed_select.close");
    expectEntryEndedOnce();
    // None of these replies may use up the result, or a good one could not be taken later.
    EXPECT_TRUE(TimeRankingMana::isResOK(today()));
  }

  // Rank 60 of 200 is place 30, the last that moves up, so C becomes B. The stored best of 20% is
  // better than 30% and stays.
  answer("TiRaGetZyuni", now() + "&GetScore=200&GetSum=200&GetRank=60");
  enter();
  driver.run("wait-for-button 4 timed_result.close\nexpect league == B\nexpect crystals == 1\nexpect red_chests == 1");
  driver.run("expect blue_crystals == 6\nexpect red_crystals == 9\nback\nback\nexpect-text Best 20% (floor 300)");
  EXPECT_FALSE(TimeRankingMana::isResOK(today()));
  EXPECT_FALSE(TimeRankingMana::isResOK(today() + 1));
}

}  // namespace
}  // namespace quarvel

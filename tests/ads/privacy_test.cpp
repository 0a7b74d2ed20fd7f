/*
 * Plays the start of the game with a consent form pending and reads the analytics log from disk to
 * see what was recorded. The scripts turn the requirement on before the start, and the tests then
 * answer the form, let it time out or cut the network.
 */
#include <gtest/gtest.h>

#include "ads/analytics.h"
#include "ads/consent.h"
#include "platform/storage/files.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

class Privacy : public GameTest {
 protected:
  static std::filesystem::path log() { return platform::servicesFolder() / "analytics.log"; }
  // A log that was never created reads the same as an empty one.
  static std::string events() { return platform::readTextFile(log()).value_or(""); }

  void awaitForm() { driver.run("set standins.consent.required true\nwait-for-button 10 consent.accept"); }
};

TEST_F(Privacy, NothingIsRecordedBeforeThePlayerAgrees) {
  awaitForm();
  driver.wait(30);
  EXPECT_EQ(events(), "");
  driver.run("press consent.accept\nwait 1");
  FirebaseMana::SendEvent(FirebaseMana::Event_Reward_TimeRanking);
  EXPECT_EQ(events(), "app_open\nReward_TimeRanking\n");
}

TEST_F(Privacy, NorAfterTheyDecline) {
  awaitForm();
  driver.run("press consent.decline\nstart\nwait 5");
  EXPECT_EQ(events(), "");
}

TEST_F(Privacy, AnUnansweredFormOpensTheGateAfterNinetySeconds) {
  awaitForm();
  // Waiting 89 seconds and then one more brackets the limit from both sides.
  driver.wait(89);
  EXPECT_FALSE(GdprMana::IsGetAnd500Sec());
  driver.wait(1);
  EXPECT_TRUE(GdprMana::IsGetAnd500Sec());
}

TEST_F(Privacy, AFailedConsentRequestOpensItAtOnce) {
  driver.run("set standins.consent.required true\nnet off\nstart");
  EXPECT_TRUE(GdprMana::IsGetAnd500Sec());
  EXPECT_FALSE(GdprMana::CanRequestAds());
}

TEST_F(Privacy, AnAnalyticsFailureReachesNobody) {
  // A folder under the log's name makes opening the log for writing fail.
  std::filesystem::create_directory(log());
  driver.run("start");
  EXPECT_NO_THROW(FirebaseMana::SendEventTutorialComplete());
}

}  // namespace
}  // namespace quarvel

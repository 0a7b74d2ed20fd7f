/*
 * Tests the clocks that the game keeps besides the device's own, using driver commands to shift
 * the server's clock, cut the network and let time pass. The expected values are offsets from
 * world.unixTime, the device clock. A test that moves this clock therefore sees the offset change
 * although the server's time base stays put.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "online/online_fixture.h"
#include "online/time/server_time.h"
#include "online/time/time_poller.h"

namespace quarvel {
namespace {

constexpr double kDay = 86'400;

class TimeTest : public OnlineTest {
 protected:
  // How far the time for rewards is ahead of the device clock; nothing when the request fails.
  std::optional<double> rewardClockAhead() {
    std::optional<double> ahead;
    GetTIMEVer3_NewTime優先::GetUnixTime([&](double time) { ahead = time - world.unixTime; }, {});
    driver.wait(0.1);
    return ahead;
  }
};

TEST_F(TimeTest, WithTheBackendDownOneAnswerOfTheWebServerSetsTheTimeBase) {
  driver.run("set standins.backend.fail true\nserver-clock 86400\nwait 10");
  // With the backend down this time stays with the device clock, while the time for rewards
  // follows the web server, a day ahead.
  EXPECT_NEAR(GetTIMEVer3::GetUnixTime().value(), world.unixTime, 1.5);
  EXPECT_NEAR(rewardClockAhead().value(), kDay, 1.5);

  driver.run("net off\naway 1000");
  world.unixTime += 5 * kDay;  // The player turns the clock on.
  // The base was a day ahead and the device clock jumps five, so 1 - 5 = -4 days: turning the
  // clock on gains nothing.
  EXPECT_NEAR(rewardClockAhead().value(), -4 * kDay, 1.5);

  bool failed = false;
  GetTIMEVer3_NewTime優先::GetUnixTimeNoCache({}, [&] { failed = true; });
  driver.wait(0.1);
  EXPECT_TRUE(failed);
}

TEST_F(TimeTest, AnUnreadableTimeIsAFailureAndIsAskedForAgain) {
  forged["/Client/GetTime"] = {200, R"({"data":{"Time":"noon"}})"};
  forged["Info.php"] = {200, "time=-5"};
  driver.run("server-clock 86400\nwait 3");
  // The last reply holds a usable number, but another pair stands before it, and that is refused
  // as well.
  for (const char* bad : {"time=inf", "time=1e300", "first=1&time=1800000000"}) {
    forged["GetTIME"] = {200, bad};
    EXPECT_EQ(rewardClockAhead(), std::nullopt) << bad;
  }
  driver.wait(10);
  EXPECT_GE(GetTIMEVer3::Inst->InitTryTimes(), 3);
  forged.clear();
  driver.wait(4);
  EXPECT_NEAR(GetTIMEVer3::GetUnixTime().value() - world.unixTime, kDay, 1.5);
}

TEST_F(TimeTest, ThePollerCarriesOnFromItsAnchorOnlyAfterAShortBreakOnAGoodClock) {
  // Replaces the poller, as a launch after that long would, with the network down.
  const auto restartAfter = [this](double seconds) {
    // Silences the old poller, so that the new one alone determines the time read below.
    GetTIMEVer2::inst->setEnabled(false);
    driver.run("net off");
    driver.away(seconds);
    Scene::root().addChild("poller").add<GetTIMEVer2>();
    driver.frame();
    return GetTIMEVer2::GetUnixTimeStamp();
  };
  driver.run("server-clock 50");
  goOnline();
  driver.away(180);
  driver.wait(1);
  const double afterShortBreak = restartAfter(200);
  EXPECT_NEAR(afterShortBreak, world.unixTime + 50, 2);
  // The same route with 400 seconds instead of 200 gives -1, which stands for no known time.
  EXPECT_EQ(restartAfter(400), -1);

  driver.run("net on\nserver-clock 150\nwait 5");
  EXPECT_NEAR(GetTIMEVer2::GetUnixTimeStamp(), world.unixTime + 150, 2);
  // The break is short this time, but the clock was 150 seconds off at the anchor. An offset of 50
  // was still accepted above.
  EXPECT_EQ(restartAfter(10), -1);
}

}  // namespace
}  // namespace quarvel

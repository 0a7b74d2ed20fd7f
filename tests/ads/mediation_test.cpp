/*
 * Tests the order of the ad networks, the callbacks of rewarded videos and the lifetime of ads.
 * `Videos` shows a video and records its callbacks in `heard`, so that tests compare whole
 * sequences; `EachNetwork` runs its tests with one network left configured. Several waits sit just
 * before and just after a limit, so changing a reload time or a threshold in the game means
 * changing them too.
 */
#include "ads/mediation.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "ads/adfurikun.h"
#include "ads/admob/adapters.h"
#include "ads/mediation_sdk.h"
#include "platform/device/settings.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

using enum AdsManaV2::Network;
using Periods = PlayFabGameMana_ContentTitleData::AD;
using testing::ElementsAre;

// The first period brings Adfurikun to the front and the second MediationSdk, which wins when both
// divide the turn: with {3, 5}, turn 15 starts with MediationSdk, 9 with Adfurikun and 7 with
// Admob. A second period of zero or less leaves MediationSdk out. INT_MIN with -1 is a case of its
// own because that remainder is undefined in C++: the quotient does not fit an int. 2147483648 is
// no multiple of 3, so MediationSdk stays last there.
TEST(Rotation, FollowsThePeriodsWhateverTheyAre) {
  const struct {
    int turn;
    std::optional<Periods> periods;
    std::vector<AdsManaV2::Network> order;
  } cases[] = {
      {198, {}, {Adfurikun, Admob}},
      {15, {}, {Admob, Adfurikun}},
      {15, Periods{3, 5}, {MediationSdk, Admob, Adfurikun}},
      {9, Periods{3, 5}, {Adfurikun, Admob, MediationSdk}},
      {-9, Periods{3, 5}, {Adfurikun, Admob, MediationSdk}},
      {7, Periods{3, 5}, {Admob, Adfurikun, MediationSdk}},
      {10, Periods{3, -5}, {Admob, Adfurikun}},
      {0, Periods{0, 0}, {Adfurikun, Admob}},
      {4, Periods{0, 0}, {Admob, Adfurikun}},
      {INT_MIN, Periods{-1, 3}, {Adfurikun, Admob, MediationSdk}},
  };
  for (const auto& [turn, periods, order] : cases) {
    EXPECT_EQ(AdsManaV2::rotation(turn, periods ? &*periods : nullptr), order) << "turn " << turn;
  }
}

class Videos : public GameTest {
 protected:
  // Also checks that every action runs on the main thread.
  void show() {
    const auto note = [this](const std::string& what) {
      return [this, what] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread_);
        heard.push_back(what);
      };
    };
    heard.clear();
    AdsManaV2::RewardedShow(
        note("before"), note("play"), note("reward"), [note](bool paid) { note(paid ? "close paid" : "close")(); },
        note("error"));
  }

  void awaitVideo(double seconds) { driver.waitUntil(AdsManaV2::IsRewardedLoaded, "a video", seconds); }

  std::vector<std::string> heard;

 private:
  std::thread::id mainThread_ = std::this_thread::get_id();
};

// Hands out ads that do nothing by themselves, and counts those that still exist.
struct CountingAdmob : platform::AdmobSdk {
  struct Video : RewardedAd {
    bool canShow() const override { return true; }
    void show(std::function<void()>) override {}
    std::shared_ptr<int> token;
  };
  struct Banner : BannerView {
    void load(const Request&) override {}
    float height() const override { return 0; }
    std::shared_ptr<int> token;
  };

  void raiseEventsOnMainThread() override {}
  void configure(const Configuration&) override {}
  void initialise(std::function<void(const Status&)>) override {}
  void loadRewarded(const std::string&, const Request&, RewardedAnswer done) override { done(make(video), ""); }
  std::unique_ptr<BannerView> createBanner(const std::string&) override { return make(banner); }

  // The caller owns the ad, and `latest` is a bare pointer that dangles once the ad is gone. The
  // ad's copy of `token` lives as long as the ad does.
  template <class Ad>
  std::unique_ptr<Ad> make(Ad*& latest) {
    auto ad = std::make_unique<Ad>();
    ad->token = token;
    latest = ad.get();
    return ad;
  }
  // One reference is the SDK's own: with a video and a banner alive, the count is 3 and the answer
  // 2.
  long existing() const { return token.use_count() - 1; }

  std::shared_ptr<int> token = std::make_shared<int>();
  Video* video = nullptr;
  Banner* banner = nullptr;
};

TEST_F(Videos, AnAdOutlivesTheEventThatEndsIt) {
  driver.run("set standins.ads.no_fill true\nstart");
  CountingAdmob admob;
  // The SDK is swapped after the start, so both ads come from later requests. The old one has to
  // be put back at the end, because `admob` dies with this test.
  platform::AdmobSdk* const local = std::exchange(platform::AdmobSdk::inst, &admob);
  driver.waitUntil([&] { return admob.video && admob.banner; }, "both ads", 15);

  admob.video->onFailedToShow("broken");
  admob.banner->onLoadFailed("broken");
  EXPECT_FALSE(RewardAdmobV2::IsLoaded() || BannerAdmobV2::IsLoaded());
  // The events were raised through the ads' own callbacks, so destroying an ad there would pull it
  // away from under its running call. Both must still exist here and be gone after the next frame.
  EXPECT_EQ(admob.existing(), 2);
  driver.frame();
  EXPECT_EQ(admob.existing(), 0);
  platform::AdmobSdk::inst = local;
}

struct OneNetwork {
  const char* name;
  const char* settingPrefix;
  double reloadSeconds;
  bool (*isLoaded)();
};

// One network alone, with its events on another thread if it may have them there.
class EachNetwork : public Videos, public testing::WithParamInterface<OneNetwork> {
 protected:
  void SetUp() override {
    for (const char* setting : {"ads.admob.app_id", "ads.adfurikun_app_id", "ads.mediation_app_key"}) {
      if (!std::string_view(setting).starts_with(GetParam().settingPrefix))
        platform::settings().set(setting, std::string());
    }
    // Joining makes the event finish before the game goes on, yet it runs on a thread other than
    // the main one, which the check in `show` would notice if it reached a callback.
    driver.services().adNetworks().raiseAnywhere = [](const auto& event) { std::thread(event).join(); };
    driver.run("start");
    driver.waitUntil(GetParam().isLoaded, "a video", 200);
  }
};

TEST_P(EachNetwork, PaysOnceForAWholeVideoAndNotForPartOfOne) {
  show();
  driver.run("wait 12\npress video.close\nwait 0.5");
  EXPECT_THAT(heard, ElementsAre("before", "play", "reward", "close paid"));

  // Brackets the reload: with 5 seconds, there is no video after 4 and one within the next 1.5.
  driver.wait(GetParam().reloadSeconds - 1);
  EXPECT_FALSE(AdsManaV2::IsRewardedLoaded());
  awaitVideo(1.5);
  show();
  driver.run("wait 2\nback\nwait 6");
  EXPECT_THAT(heard, ElementsAre("before", "play", "close"));
}

TEST_P(EachNetwork, AVideoThatFailsEndsWithTheErrorAlone) {
  driver.run("set standins.ads.fail_to_show true");
  show();
  driver.wait(2);
  EXPECT_THAT(heard, ElementsAre("before", "error"));

  // The two seconds since the failure are less than the shortest reload, 5, so there is no video
  // to show and not even `before` is heard.
  show();
  EXPECT_THAT(heard, ElementsAre("error")) << "the stock is used up";
}

TEST_P(EachNetwork, AsksAgainAfterAFailedLoad) {
  show();
  driver.run("set standins.ads.no_fill true\nwait 1\nback\nwait 100");
  EXPECT_FALSE(AdsManaV2::IsRewardedLoaded());
  driver.run("set standins.ads.no_fill false");
  awaitVideo(36);
}

INSTANTIATE_TEST_SUITE_P(All, EachNetwork,
                         testing::Values(OneNetwork{"Admob", "ads.admob", 5, RewardAdmobV2::IsLoaded},
                                         OneNetwork{"Adfurikun", "ads.adfurikun", 25, RewardADF::IsLoaded},
                                         OneNetwork{"MediationSdk", "ads.mediation", 15, RewardMediationAds::IsLoaded}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Videos, TwentyFiveSecondsEarnTheRewardWithoutAGrant) {
  // A video of 60 seconds cannot finish in either run, so the time watched decides: 24.5 seconds
  // earn nothing, 25 do.
  driver.run("set standins.ads.video_seconds 60\nstart");
  awaitVideo(15);
  show();
  driver.run("wait 24.5\nback\nwait 0.5");
  EXPECT_THAT(heard, ElementsAre("before", "play", "close"));

  awaitVideo(15);
  show();
  driver.run("wait 25\nback\nwait 0.5");
  EXPECT_THAT(heard, ElementsAre("before", "play", "reward", "close paid"));
}

TEST_F(Videos, TheBattleTakesNoTapsUnderAVideo) {
  driver.run("start");
  awaitVideo(15);
  show();
  // The same tap is made twice; the second shows that the spot does give a hero once the video is
  // gone.
  driver.run("wait 0.2\ntap 360 680\nexpect heroes == 0\nback\nwait 0.5\ntap 360 680\nexpect heroes == 1");
}

TEST_F(Videos, TheReserveNetworksWaitWhileAdmobHasAVideo) {
  driver.run("start\nwait 275");
  EXPECT_FALSE(RewardADF::IsLoaded());
  driver.waitUntil(RewardADF::IsLoaded, "Adfurikun", 15);
  driver.wait(149);
  EXPECT_FALSE(RewardMediationAds::IsLoaded());
  driver.waitUntil(RewardMediationAds::IsLoaded, "the mediation SDK", 2);
}

TEST_F(Videos, TheBannerIsAskedForUntilItLoadsAndThenPushesTheInterfaceDown) {
  driver.run("set standins.ads.no_fill true\nset standins.ads.banner_height 150\nstart\nwait 20\nexpect-no-text Ad");
  const float before = driver.findButton("options")->rect.center().y;
  driver.run("set standins.ads.no_fill false\nwait 3.5\nexpect-text Ad");
  EXPECT_TRUE(AdsManaV2::IsCurrentBannerShow());
  // The button's centre lay within the top 150, where the banner goes; afterwards even its upper
  // edge must be at 150 or lower on the screen.
  EXPECT_LT(before, 150);
  EXPECT_GE(driver.findButton("options")->rect.min.y, 150);
}

}  // namespace
}  // namespace quarvel

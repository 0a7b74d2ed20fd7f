/*
 * Plays through two video offers, the cloud chest and the extra reward, and checks what they show,
 * pay and count. The `Offers` fixture starts a game, waits for a video and sets two counters to
 * zero, so that its tests count from nothing. The opening helpers trigger an offer directly, and
 * scripts then press its buttons.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ads/extra_reward_watcher.h"
#include "battle/effects/cloud_chest.h"
#include "battle/main_game.h"
#include "economy/bonus_boxes.h"
#include "platform/storage/files.h"
#include "save/counters.h"
#include "screens/videos/cloud_chest_window.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

TEST(CloudChestChances, SumToOneAndFallBackOutsideTheTable) {
  using Window = DougaAdKakuninWindow;
  for (int level = 0; level <= 14; ++level) {
    for (const Window::Chances& chances : {Window::GetCrystalKakuritu(level), Window::GetItemKakuritu(level)}) {
      EXPECT_NEAR(std::reduce(chances.begin(), chances.end()), 1, 1e-6) << "level " << level;
    }
  }
  EXPECT_EQ(Window::GetCrystalKakuritu(14), (Window::Chances{0.70f, 0.28f, 0.02f}));
  EXPECT_EQ(Window::GetItemKakuritu(13), (Window::Chances{0.35f, 0.52f, 0.13f}));
}

class Offers : public GameTest {
 protected:
  void SetUp() override {
    driver.run("start\nwait-for 15 video_ready == true");
    DataVIro81Wrapper::動画広告開く_gei7(0);
    DataVIro81Wrapper::動画広告閉じる_gei8(0);
  }

  MainGame& game() { return *driver.scene().mainGame; }
  float nextChestWait() { return game()._KumoTakarabakoTimeMana->timeMax; }

  void openCloudChest() {
    game().kumoTakarabakoC->StartBlueBox();
    driver.run("wait-for 15 cloud_chest == true\ntap-cloud-chest\nwait 0.2");
  }

  void openExtraReward() {
    game()._DougaAdHousyuKansiUpd->Open動画広告タイムランキング追加報酬();
    driver.wait(0.2);
  }
};

TEST_F(Offers, TheQuartzShowsItsChancesAndRaisesTheReward) {
  driver.run("give item 55 11");
  openCloudChest();
  driver.run("expect-text LV11\nexpect-text x 3     60%\nexpect-text x 1     44%");
  driver.run("press cloud_chest.watch\nwait 6\npress video.close\nwait 1\nexpect crystals >= 2\nexpect crystals <= 4");
  driver.run("press popup.button1\nwait 3");
  EXPECT_EQ(DataVIro81Wrapper::動画広告開く_gei7(), 1);
  EXPECT_EQ(DataVIro81Wrapper::動画広告閉じる_gei8(), 0);
  EXPECT_TRUE(
      platform::readTextFile(platform::servicesFolder() / "analytics.log")->ends_with("Reward_KumoTakarabako\n"));
}

TEST_F(Offers, TheNextChestComesSoonAfterARefusalOrAFault) {
  // Read before the loop, because a refused or failed chest changes `timeMax` itself.
  const float usual = nextChestWait();
  // The failing video comes last because its script leaves `fail_to_show` on, which would make the
  // videos of later scripts fail too.
  for (const char* script : {"back", "net off\npress cloud_chest.watch\nwait 2\npress popup.button1\nnet on",
                             "set standins.ads.fail_to_show true\npress cloud_chest.watch\nwait 2"}) {
    game()._KumoTakarabakoTimeMana->SetSettingTime(1);
    openCloudChest();
    driver.run(script);
    EXPECT_LT(nextChestWait(), usual / 5) << script;
  }
  EXPECT_EQ(DataVIro81Wrapper::動画広告閉じる_gei8(), 1);
  driver.run("expect crystals == 0");
}

TEST_F(Offers, TheExtraRewardWaitsBehindItsButtonUntilAVideoIsStarted) {
  // Either way of leaving must keep the offer behind its button, and pressing that button opens it
  // again. The loop thus ends with the window open, as the next script needs.
  for (const char* leave : {"press extra_reward.close", "back"}) {
    openExtraReward();
    driver.run(std::string(leave) + "\nwait 1\npress event.video_reward\nexpect-button extra_reward.watch");
  }
  // With `no_fill` on, the video used here is not replaced, so the offer opened again below has
  // none to play and shows a popup without a watch button.
  driver.run("set standins.ads.no_fill true\npress extra_reward.watch\nwait 2\npress video.close\nwait 2");
  driver.run("expect blue_crystals == 0\nexpect-no-button event.video_reward\nexpect-button options");

  openExtraReward();
  driver.run("expect-no-button extra_reward.watch\npress popup.button1\nwait 1\nexpect-button event.video_reward");
}

TEST_F(Offers, TheExtraRewardIsPaidOnlyAfterItsVideo) {
  openExtraReward();
  // Eight seconds in, the video is still open and has paid nothing. The payment must come after
  // closing, more than 0.4 and at most about 5.4 seconds later.
  driver.run("press extra_reward.watch\nwait 8\nexpect blue_crystals == 0");
  driver.run("press video.close\nwait 0.4\nexpect blue_crystals == 0\nwait 5\nexpect blue_crystals == 10");
}

}  // namespace
}  // namespace quarvel

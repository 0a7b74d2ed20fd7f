/*
 * Opens the windows of the video offers and the timed battle in each of eight languages and checks
 * that their texts are readable. One test drives the game through them in a single run, where a
 * step starts from the screen the step before it left, and `expectLegible` measures the window
 * shown at that point. At the end, no text key may have been reported missing.
 */
#include <gtest/gtest.h>

#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/ranking/network.h"
#include "economy/ranking/timed_battle.h"
#include "engine/ui/text.h"
#include "foundation/localisation.h"
#include "screens/timed_battle/result_window.h"
#include "screens/timed_battle/select_window.h"
#include "screens/windows/window_hub.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

constexpr float kSmallestLegible = 14;

class VideoLanguages : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // Takes the labels that lie under an object named `window`, at whatever depth, by walking up
  // their parents. Without the count, a window that did not open would pass with nothing to check.
  void expectLegible(std::string_view window) {
    driver.wait(0.3);
    int texts = 0;
    for (const Widget& label : inspectUi().texts) {
      const GameObject* owner = label.object;
      while (owner && owner->name() != window) owner = owner->parent();
      if (!owner) continue;
      ++texts;
      EXPECT_FALSE(label.overflow) << window << ": " << label.text;
      EXPECT_GE(label.object->get<Text>()->layout().fontSize, kSmallestLegible) << window << ": " << label.text;
    }
    EXPECT_GT(texts, 0) << window << " is not shown";
  }
};

TEST_P(VideoLanguages, EveryTextOfTheOffersAndTheTimedBattleFits) {
  driver.run(fmt::format("device language {}\nset standins.consent.required true", GetParam()));
  driver.run("wait-for-button 10 consent.accept");
  expectLegible("consent");
  driver.run("press consent.accept\nstart\nwait-for 15 video_ready == true");

  MainGame& game = *driver.scene().mainGame;
  // The window shows the level of item 55 and the chances that go with it, so its texts are
  // measured at both levels.
  for (const int quartzLevel : {0, 13}) {
    driver.run(fmt::format("give item 55 {}", quartzLevel));
    game.windowUIMana->dougaWindowStart();
    expectLegible("cloud_chest");
  }
  driver.run("press cloud_chest.watch\nwait 1");
  expectLegible("video");
  driver.wait(5);
  expectLegible("video");
  driver.run("back\nwait 1\nback\nwait 6");

  TimeRankingMana& battle = *game.mainParaMana->timeRankingMana;
  battle.selectWindow->Open();
  expectLegible("timed_select");
  // With the network off, sending a floor has to end in a popup, whose text is measured next.
  driver.run("net off");
  battle.timeRankingNetworkMana->sendFloor_startWWW(2500);
  expectLegible("popup");
  driver.run("back\nnet on");
  battle.openMaintenanceWindow(TimeRankingMana::Trouble::Refused);
  expectLegible("popup");
  driver.back();
  battle.BUTTON_housyuWindow();
  driver.wait(3);
  expectLegible("timed_rewards");

  SelectOneWindow_HousyuKakutokuWindow::inst->openTimeRankingRes(TimeRankingMana::timeLimitText(battle.kTenMinutes),
                                                                 2500, 100, "A → B → A",
                                                                 *battle.timeRankingHousyuMana.GetHousyu(2, 1));
  expectLegible("timed_result");
  driver.back();
  expectLegible("extra_reward");
  EXPECT_TRUE(L::missingKeys().empty());
}

// googletest allows letters, digits and underscores in these names, which zh_CN meets as it
// stands.
INSTANTIATE_TEST_SUITE_P(All, VideoLanguages, testing::Values("ja", "en", "zh_CN", "zh_TW", "ko", "es", "id", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quarvel

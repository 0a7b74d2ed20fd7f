// A pop-up shows the picture of what it is about in every language, whatever the length of the translation.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "app/error_popups.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "save/records/save_data.h"
#include "scenes/game_scene.h"
#include "screens/windows/popup.h"
#include "screens/windows/window_hub.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

// The enabled pictures in the visible parts of `object`.
void collectPictures(const GameObject& object, const Image* except, std::vector<std::string>& names) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    const auto* image = dynamic_cast<const Image*>(component.get());
    if (image && image != except && image->enabled() && image->sprite) names.push_back(image->sprite->name);
  }
  for (const auto& child : object.children()) collectPictures(*child, except, names);
}

// Of every open pop-up under `object`, what it draws inside its window, leaving out the icon on its corner.
void collectPopupPictures(const GameObject& object, std::vector<std::string>& names) {
  if (!object.activeSelf()) return;
  if (const auto* popup = object.get<CommonPopWindow>()) {
    collectPictures(popup->windowTF->object(), popup->icoImage, names);
    return;
  }
  for (const auto& child : object.children()) collectPopupPictures(*child, names);
}

class PopupPictures : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { driver.run(fmt::format("device language {}\nstart", GetParam())); }

  MainGame& game() { return *driver.scene().mainGame; }

  std::vector<std::string> pictures() {
    driver.wait(0.2);
    std::vector<std::string> names;
    collectPopupPictures(*driver.scene().overlayCanvas, names);
    return names;
  }
};

TEST_P(PopupPictures, EachMessageShowsWhatItIsAbout) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const char* picture;
  };
  const Case cases[] = {
      {"offline coins", [&] { game().windowUIMana->houtiCoinKakutokuWindow(BigDoubleQOR(273), ""); },
       "icons/offline_coins"},
      {"one crystal",
       [&] {
         SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
         game().windowUIMana->RewardCompletedSuccess();
       },
       "icons/crystal"},
      {"network error", [] { ErrorInfoPop::NetErrorSmall(); }, "icons/no_signal"},
      {"new world", [&] { game().mainParaMana->SkillReset(); }, "icons/reset"},
  };
  for (const Case& c : cases) {
    c.open();
    EXPECT_THAT(pictures(), testing::Contains(c.picture)) << c.what;
    EXPECT_THAT(pictures(), testing::Not(testing::Contains("icons/video_reward"))) << c.what;
    driver.back();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupPictures, testing::Values("en", "ja", "fr"));

}  // namespace
}  // namespace quarvel

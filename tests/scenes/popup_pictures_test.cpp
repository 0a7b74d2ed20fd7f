// A pop-up shows the picture of what it is about in every language, at one size whatever the length of the
// translation, and a short text in the middle of its box.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "app/error_popups.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "save/counters.h"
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

// The open pop-up under `object` that was opened last.
const CommonPopWindow* newestPopup(const GameObject& object) {
  if (!object.activeSelf()) return nullptr;
  if (const auto* popup = object.get<CommonPopWindow>()) return popup;
  const CommonPopWindow* newest = nullptr;
  for (const auto& child : object.children()) {
    if (const CommonPopWindow* popup = newestPopup(*child)) newest = popup;
  }
  return newest;
}

// The enabled picture inside the pop-up's window that is not one of its frame's, nor the icon on its corner.
const Image* messagePicture(const CommonPopWindow& popup) {
  const Image* found = nullptr;
  std::function<void(const GameObject&)> look = [&](const GameObject& object) {
    if (!object.activeSelf()) return;
    if (const auto* image = object.get<Image>(); image && image != popup.icoImage && image->enabled() &&
                                                 image->sprite && image->sprite->name.starts_with("icons/")) {
      found = image;
    }
    for (const auto& child : object.children()) look(*child);
  };
  look(popup.windowTF->object());
  return found;
}

class PopupPictures : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { driver.run(fmt::format("device language {}\nstart", GetParam())); }

  MainGame& game() { return *driver.scene().mainGame; }

  const CommonPopWindow& popup() {
    const CommonPopWindow* newest = newestPopup(*driver.scene().overlayCanvas);
    if (!newest) throw std::runtime_error("no pop-up is open");
    return *newest;
  }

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
      {"offline coins", [&] { game().windowUIMana->houtiCoinKakutokuWindow(BigDoubleQOR(273), ""); }, "icons/coin"},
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
    const std::string badge = popup().icoImage->sprite->name;
    EXPECT_THAT(pictures(), testing::Not(testing::Contains(badge))) << c.what << ": its badge, once is enough";
    driver.back();
  }
}

// A failed fetch of the rankings has an empty title; its window still has a ribbon, and a picture.
TEST_P(PopupPictures, AnUntitledMessageIsFramedLikeTheOthers) {
  DataVIro81Wrapper::bestFloor_bfo0(300);
  driver.run("net off\npress options\nwait 0.5\npress options.ranking\nwait-for-button 120 popup.button1");
  ASSERT_EQ(popup().titleTMP->text(), "");
  EXPECT_THAT(pictures(), testing::IsSupersetOf({"ui/ribbon", "title/logo_en", "icons/no_signal"}));
}

TEST_P(PopupPictures, APictureKeepsItsSizeWhateverTheLengthOfTheText) {
  game().mainParaMana->SkillReset();
  driver.wait(0.2);
  Text& text = *popup().mainText;
  const std::string translation = text.text();
  const auto pictureSize = [&](const std::string& message) {
    text.setText(message);
    driver.wait(0.2);
    const Image* picture = messagePicture(popup());
    return picture ? picture->rect().size() : Vec2(0);
  };
  const Vec2 size = pictureSize(translation);
  EXPECT_GT(size.x, 0);
  EXPECT_EQ(pictureSize("?"), size) << "one line";
  EXPECT_EQ(pictureSize("Start again from floor 1? You keep your items, your crystals and your soldiers' skills."),
            size)
      << "two lines";
}

// A short text is not left at the top of a box made for two lines.
TEST_P(PopupPictures, AShortTextSitsInTheMiddleOfItsBox) {
  for (const char* message : {"?", "エラー"}) {
    OverloadWindowMana::ComMesageButton1("", message, "OK")->SetWH(600, 380);
    driver.wait(0.2);
    const Text& text = *popup().mainText;
    const Rect box = text.rect().bounds();
    const Vec2 corner(box.min.x, box.max.y);
    const Rect lines =
        text.object().world().bounds({corner + text.layout().bounds.min, corner + text.layout().bounds.max});
    const Rect well = text.object().parent()->rectIfAny()->worldBounds();
    const float above = well.max.y - lines.max.y;
    const float below = lines.min.y - well.min.y;
    EXPECT_GT(well.height(), 2 * lines.height()) << message;
    EXPECT_NEAR(above, below, 6) << message;
    driver.back();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupPictures, testing::Values("en", "ja", "fr"));

}  // namespace
}  // namespace quarvel

/*
 * Checks the render factor for four pairs of density and height, then builds a small canvas and
 * watches how a rectangle makes room for an advertising banner. The banner's height is set from
 * outside, and frames must run before the layout shows it.
 */
#include "app/screen_setup.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {
namespace {

TEST(ScreenSetup, TheRenderFactorFollowsDensityAndHeight) {
  EXPECT_FLOAT_EQ(ScreenMana::screenRate(320, 1280), 0.92f);
  EXPECT_FLOAT_EQ(ScreenMana::screenRate(480, 1920), 0.6325f);
  EXPECT_FLOAT_EQ(ScreenMana::screenRate(420, 2400), 0.6f);
  // At the same height of 2400, density 320 gives 0.75 and density 420 gives 0.6.
  EXPECT_FLOAT_EQ(ScreenMana::screenRate(320, 2400), 0.75f);
}

TEST(ScreenSetup, RectanglesKeepClearOfABannerThatOnlyGrows) {
  GameObject& canvas = Scene::root().addChild("canvas");
  canvas.add<Canvas>();
  RectTransform& area = canvas.addChild("area").rect().stretch();
  area.object().add<SafeAreaUIAdjust>().isSafeAreaAndAdsRect = true;
  Scene::root().add<StaticMainCameraMana>();
  int heightSeen = 0;
  ScreenMana::OnChangeScreenSize(canvas, [&] { heightSeen = Screen::height(); });
  Scene::root().add<ScreenMana>();

  const auto topInsetAfter = [&](float banner) {
    SafeAreaUIAdjust::SetAD(banner);
    Application::runFor(0.5);
    // The banner takes its room from the top, so the lower edge must stay at 0.
    EXPECT_NEAR(area.worldBounds().min.y, 0, 0.5);
    return Screen::height() - area.worldBounds().max.y;
  };
  EXPECT_NEAR(topInsetAfter(50), 60, 0.5);
  EXPECT_EQ(heightSeen, 1177);
  EXPECT_NEAR(topInsetAfter(100), 92, 0.5);
  // The inset for 100 stays when the banner shrinks to 70.
  EXPECT_NEAR(topInsetAfter(70), 92, 0.5);
}

}  // namespace
}  // namespace quarvel

/*
 * Plays the battle scene a few frames or seconds at a time and checks what ends up on screen. Most
 * tests put the player on a floor with startAt, trigger an effect or move the camera, let time
 * pass, and then read sprite names through drawn or look at the renderers directly. Effects are
 * often checked twice, once while they run and once after they should be gone. The two tests about
 * fitting build their own small objects and never call startAt.
 */
#include "battle/battle_fixture.h"
#include "battle/camera/reset_animation.h"
#include "battle/camera/screen_fit.h"
#include "battle/camera/sky.h"
#include "battle/effects/cloud_chest.h"
#include "battle/effects/crystal_burst.h"
#include "battle/effects/effects.h"
#include "battle/effects/flip_book.h"
#include "battle/effects/flying_rewards.h"
#include "battle/effects/guild_hat.h"
#include "economy/hub.h"
#include "engine/application.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {
namespace {

class View : public BattleTest {
 protected:
  // The sprites on screen whose name begins so, from left to right.
  static std::vector<std::string> drawn(std::string_view prefix) {
    // Only renderers within the main camera's view are collected, so a sprite that has left the
    // screen counts as gone. The sort is stable: pictures at the same x keep the order in which
    // they were collected.
    std::vector<const SpriteRenderer*> renderers;
    SpriteRenderer::collect(Camera::main()->view(), renderers);
    std::ranges::stable_sort(renderers, {}, [](const SpriteRenderer* sr) { return sr->object().position().x; });
    std::vector<std::string> names;
    for (const SpriteRenderer* renderer : renderers) {
      const std::string& name = renderer->sprite()->name;
      // The prefix is cut off, so "fonts/damage/1" comes back as "1", and a sprite named exactly
      // like the prefix comes back as an empty string.
      if (name.starts_with(prefix)) names.push_back(name.substr(prefix.size()));
    }
    return names;
  }
};

// Whether any picture of an enemy's gauge is drawn.
bool gaugeShown(const Enemy& enemy) {
  // Looks at the direct children of the gauge's back only. A child without a renderer is passed
  // over, and one enabled picture is enough.
  return std::ranges::any_of(enemy.gaugeBack->children(), [](const auto& part) {
    const auto* picture = part->template get<SpriteRenderer>();
    return picture && picture->enabled();
  });
}

TEST_F(View, AnEnemysGaugeIsDrawnOnlyWhileItStandsWhole) {
  startAt(4);
  Enemy& enemy = firstOf(3);
  ASSERT_TRUE(gaugeShown(enemy));
  kill(enemy);
  driver.wait(0.05f);
  EXPECT_FALSE(gaugeShown(enemy)) << "its emptied bar would shrink into a line on the floor";

  // The slot's next enemy, perhaps the same object, grows in from a flat line on the slab.
  int growing = 0;
  // Waits up to ten seconds, 600 steps of 1/60, for the replacement. Steps with an empty slot or a
  // dead occupant are skipped, and the loop ends at the first step that finds the enemy fully
  // grown.
  for (int frame = 0; frame < 600; ++frame) {
    driver.wait(1 / 60.0f);
    const Enemy* next = floor(3).occupant(0);
    if (!next || next->isDead) continue;
    if (!next->isStartAnime) {
      EXPECT_TRUE(gaugeShown(*next)) << "from its first frame at full height";
      break;
    }
    ++growing;
    EXPECT_FALSE(gaugeShown(*next)) << "at " << next->object().localScale().y << " of its height";
  }
  // Without this count the test could pass on an enemy that appeared at full height, as the check
  // inside the loop would never have run.
  EXPECT_GT(growing, 10) << "the new enemy was seen growing in";
}

TEST_F(View, ADoubleTapOnTheTopAreaFliesToTheBestFloor) {
  startAt(50);
  camera().setLocalY(70);
  // Each script rules out one thing: two quick taps at the wrong place do nothing, and neither do
  // two taps at the right place half a second apart. Quick taps a few units apart do count, and
  // the camera is then caught on its way before it arrives at 6400.
  driver.run("tap 20 700\ntap 20 700\nwait 0.5\nexpect camera_y == 70");
  driver.run("tap 690 300\nwait 0.5\ntap 690 300\nwait 0.5\nexpect camera_y == 70");
  driver.run("tap 690 300\ntap 695 305\nwait 0.5\nexpect camera_y > 70\nexpect camera_y < 6400");
  driver.run("wait 1.5\nexpect camera_y == 6400");
}

TEST_F(View, TheSkyChangesWithHeight) {
  startAt(1);
  Counters::bestFloor_bfo0(2600);
  const GameCamera& view = *GameCamera::inst;
  // Moves the camera, gives the sky two seconds to follow, and counts the live clouds. The later
  // calls ignore the count and use it only to get to a height.
  const auto cloudsAt = [&](float y) {
    camera().setLocalY(y);
    driver.wait(2);
    return std::ranges::count_if(view.backAnime_Thread->kumoSR, &SpriteRenderer::isLive);
  };
  // The two heights are 20 apart, so the sixth cloud has to appear between them.
  EXPECT_EQ(cloudsAt(29'320), 5);
  EXPECT_EQ(cloudsAt(29'340), 6);
  // The sum is 1 when exactly one of the three skies is in view; which of them it is does not
  // matter here.
  EXPECT_EQ(drawn("sky/day").size() + drawn("sky/evening").size() + drawn("sky/night").size(), 1u);

  // Halfway through a change of sky the incoming picture has an alpha of 0.5. The first picture is
  // still enabled under the second one, but is off by the time the third comes in.
  cloudsAt(70 + 125'950);
  EXPECT_TRUE(view.backSoraSR->enabled());
  EXPECT_NEAR(view.backSora2SR->color.a, 0.5, 1e-3);
  cloudsAt(70 + 319'750);
  EXPECT_FALSE(view.backSoraSR->enabled());
  EXPECT_NEAR(view.backSora3sr->color.a, 0.5, 1e-3);
  cloudsAt(319'750);
  EXPECT_EQ(view.backAnime_Thread->kumoSR[0]->color.a, 0);
  EXPECT_NEAR(view.backAnime_Thread->moon1->color.a, 0.075, 1e-3);
}

TEST_F(View, NumbersReadLeftToRightAndThinOutInACrowd) {
  startAt(1);
  Effect& effects = *game().effectC;
  effects.OnDamegeText(BigDoubleQOR(12345), {0, 100}, Effect::TextKind::ToEnemy);
  // The names come sorted by x, so this also proves the layout: 12345 reads as 12, the unit's
  // picture where a decimal point would stand, then 345.
  EXPECT_EQ(drawn("fonts/damage/"), (std::vector<std::string>{"1", "2", "unit_en_0", "3", "4", "5"}));
  driver.wait(0.6);
  EXPECT_TRUE(drawn("fonts/").empty());

  // Each text is a single digit, so five sprites mean five texts out of twenty. The coin texts get
  // five of their own although the damage texts have had no time to go, so the two kinds are
  // limited separately.
  for (int i = 0; i < 20; ++i) effects.OnDamegeText(BigDoubleQOR(1), {0, 100}, Effect::TextKind::ToEnemy);
  EXPECT_EQ(drawn("fonts/damage/").size(), 5u);
  for (int i = 0; i < 20; ++i) effects.OnDamegeText(BigDoubleQOR(1), {0, 100}, Effect::TextKind::Coins);
  EXPECT_EQ(drawn("fonts/coin/").size(), 5u);
}

TEST_F(View, CoinsChestsAndCrystalsFlyOffAndReturnToTheirPools) {
  startAt(1);
  // The calls follow each other with no time between them, so their coins add up: 8, then 8 more,
  // then only 3, because 19 is the most that are shown at once.
  for (const std::size_t coinsShown : {8, 16, 19}) {
    game().effectC->OnGetCoin({0, 50}, 40, BigDoubleQOR(5), true);
    EXPECT_EQ(drawn("effects/coin").size(), coinsShown);
  }
  game().effectC->OnGetItem({0, 50}, 2);
  game().effectC->OnGetGoldItem({0, 50}, 3);
  game().object().getInChildren<BlueSuisyouAnime>()->AnimeOn(3, 1);
  driver.wait(0.6);
  EXPECT_EQ(drawn("effects/chest").size(), 4u);
  // Counts only sprites named exactly "effects/crystal", which drawn returns as empty strings.
  // Longer names with the same beginning are left out.
  EXPECT_EQ(std::ranges::count(drawn("effects/crystal"), ""), 3);

  driver.wait(1.2);
  EXPECT_TRUE(drawn("effects/coin").empty());
  EXPECT_TRUE(drawn("effects/chest").empty());
  // By now the earlier coins have landed. One more call must leave the pool at the 19 it had
  // reached, so coins are reused and not added.
  game().effectC->OnGetCoin({0, 50}, 40, BigDoubleQOR(1), false);
  EXPECT_EQ(GetCoin::GetPoolCount(), 19);
}

TEST_F(View, AFlashIsGoneEvenAfterLongFrames) {
  startAt(1);
  EXPECT_TRUE(drawn("effects/summon/").empty());
  game().effectC->OnSyoukan({0, 20});
  game().effectC->OnWapu({0, 20});
  // One call is one single frame of that length, so the animation has to catch up in one step.
  // After 0.25 seconds it must already show picture 8, and after 0.58 nothing may be left.
  Application::frame(0.25);
  EXPECT_EQ(drawn("effects/summon/"), std::vector<std::string>{"8"});
  Application::frame(0.33);
  EXPECT_TRUE(drawn("effects/summon/").empty());
  EXPECT_TRUE(drawn("effects/warp/").empty());
}

TEST_F(View, TheLampDrawsItsChestsFromTheRunThatEnded) {
  startAt(1);
  driver.run("give item 44 1");
  // The best floor is 900 only while the two calls below run and is 1 again before any time
  // passes. Chests far above floor 1 can therefore only come from the run that ended. The fixed
  // random source is dropped at the same point, so it does not reach later draws.
  Counters::bestFloor_bfo0(900);
  Random::setSource([] { return 0.999; });
  GameCamera_ResetAnime& reset = *GameCamera::inst->resetAnime;
  reset.StartGameResetAnime();
  reset.StartResetAnime_CheckMahouRanpu();
  Random::setSource({});
  Counters::bestFloor_bfo0(1);

  driver.wait(2.1);
  EXPECT_TRUE(reset.resetAnimeOn);
  EXPECT_EQ(drawn("effects/lamp").size(), 1u);
  const std::vector<int>& chests = *cloud().NotGetItemStack;
  // This has to stop the test when it fails, as the maximum of an empty list is undefined.
  ASSERT_GE(chests.size(), 2u);
  EXPECT_GT(std::ranges::max(chests), 99);
  // With these bounds the lowest floor allowed is 99 and the highest 889; 899 is already out. The
  // check on the maximum asks for at least one chest from 109 up.
  for (const int floor : chests) EXPECT_TRUE(floor >= 99 && floor < 899 && floor % 10 == 9) << floor;
  EXPECT_LT(Counters::アイテム獲得最高階_gei15(), 99) << "they are not drops";

  driver.wait(4.5);
  EXPECT_FALSE(reset.screenOverRideWall->isLive());
  EXPECT_TRUE(drawn("effects/lamp").empty());
}

TEST_F(View, TheCloudChestTakesOnlyTapsThatHitIt) {
  startAt(1);
  KumoTakarabako& chest = *game().kumoTakarabakoC;
  chest.StartBlueBox();
  tapWorld({0, 10});
  EXPECT_TRUE(chest.isOn) << "it is not in view yet";

  // A tap counts only once the chest can be seen, so the test waits for its picture and then three
  // seconds more.
  driver.waitUntil([&] { return !drawn("effects/cloud_chest").empty(); }, "a video");
  driver.wait(3);
  // The right edge of the area that reacts lies between 39 and 43 from the centre. The position is
  // read anew for each tap, so the offsets hold wherever the chest is by then.
  chest.Tap(chest.object().position() + Vec2(43, 0));
  EXPECT_TRUE(chest.isOn);
  tapWorld(chest.object().position() + Vec2(39, 0));
  EXPECT_FALSE(chest.isOn);
}

TEST_F(View, ASpriteIsFittedToTheEdges) {
  GameObject& eye = Scene::root().addChild("eye");
  auto& view = eye.add<CamrraScriptExt>();
  view.cameraCmponent = &eye.add<Camera>();
  Sprite sprite;
  sprite.size = {100, 50};
  // Builds a fresh 100 by 50 sprite with its own fitter for each call, so one fit cannot affect
  // the next.
  const auto fitted = [&](bool xmin, bool vertical) -> SpriteCameraXYSet& {
    auto& fit = Scene::root().addChild("fitted").add<SpriteCameraXYSet>();
    fit.sr = &fit.object().add<SpriteRenderer>(&sprite);
    fit.targetCamrraScript = &view;
    fit.xmin = xmin;
    fit.xmax = true;
    fit.ymin = fit.ymax = vertical;
    fit.plusHScale = 0.5f;
    fit.Set();
    return fit;
  };

  // With only xmax set, the sprite's right edge goes to 236.25. With all four edges set, it is
  // stretched to twice that, 472.5, from side to side.
  EXPECT_NEAR(fitted(false, false).sr->bounds().max.x, 236.25, 1e-3);
  SpriteCameraXYSet& cover = fitted(true, true);
  EXPECT_NEAR(cover.sr->bounds().width(), 472.5, 1e-3);
  EXPECT_NEAR(cover.sr->bounds().height(), 1260, 1e-3);
  // Set is not called again: SetPos alone must bring the sprite back to the centre of a camera
  // that has moved.
  eye.setLocalY(300);
  cover.SetPos();
  EXPECT_NEAR(cover.sr->bounds().center().y, 300, 1e-3);
}

TEST_F(View, ARectangleIsLaidOverASprite) {
  Sprite sprite;
  sprite.size = {100, 50};
  GameObject& picture = Scene::root().addChild("picture");
  picture.setLocalPosition({30, 40});
  picture.setLocalScale(3);
  GameObject& cover = Scene::root().addChild("cover");
  cover.setLocalScale(2);
  auto& copier = cover.add<RTFSpriteSetXYWH>();
  copier.targetSR = &picture.add<SpriteRenderer>(&sprite);
  copier.receiveRTF = &cover.rect();
  cover.rect().setSizeDelta({10, 10});

  // The picture measures 100 by 50 at scale 3, so 300 by 150. The cover's own scale is 2, so its
  // rectangle needs half of that, 150 by 75. As long as only setW is on, the height stays at 10.
  copier.setW = true;
  copier.Set();
  EXPECT_EQ(cover.position(), Vec2(30, 40));
  EXPECT_EQ(cover.rect().size(), Vec2(150, 10));
  copier.setH = true;
  copier.Set();
  EXPECT_EQ(cover.rect().size(), Vec2(150, 75));
}

TEST_F(View, TheHatOfAVeteranQuestFlickersLateInItsDescent) {
  startAt(1);
  driver.run("give item 39 1\ngive item 54 1");
  Counters::bestFloor_bfo0(100);
  Random::setSource([] { return 0.0; });
  game().mainParaMana->start2GameReset();
  Random::setSource({});

  // Counts the different pictures the hat shows over a number of frames. One means that it keeps
  // still, two that it flickers.
  const auto hatsWithin = [&](int frames) {
    std::set<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
      driver.frame();
      seen.insert(GameCamera::inst->resetAnime->girudoBousiObj->sr->sprite()->name);
    }
    return seen.size();
  };
  EXPECT_EQ(hatsWithin(120), 1u);
  EXPECT_EQ(hatsWithin(180), 2u);
  driver.wait(1.2);
  EXPECT_EQ(drawn("effects/hat_"), std::vector<std::string>{"veteran"});
  // Only the popup's button takes the hat away; until then it stays on the picture where the
  // flicker ended.
  driver.run("wait-for-button 3 popup.button1\npress popup.button1\nexpect quest == 2");
  EXPECT_TRUE(drawn("effects/hat_").empty());
}

}  // namespace
}  // namespace quarvel

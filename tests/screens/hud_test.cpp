/*
 * Drives a newly started game and checks the display over the battle: counters that roll towards a
 * balance, the skill-damage panel, warnings, event buttons, touches and the marker of the top
 * floor. A test changes a saved value or calls a display object directly, lets the driver run some
 * frames, and then reads texts, positions or buttons back. The fixture's watch() turns the
 * animation of a label into the list of its successive texts. The floor of a gold chest is a
 * static function of one number, so it is tested without a game.
 */
#include <gmock/gmock.h>

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "economy/bonus_boxes.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "screens/chests/item_window.h"
#include "screens/hud/crystal_counter.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/top_bar.h"
#include "screens/hud/top_floor_marker.h"
#include "screens/screens_fixture.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HudTest : public ScreensTest {
 protected:
  // Everything that a label goes on to show within a second.
  std::vector<std::string> watch(const Text& label) {
    // The present text comes first only so that back() has something to compare with; it is
    // dropped again on return. A label that never changes therefore gives an empty list, and
    // callers that use back() need one that moves.
    std::vector<std::string> shown{label.text()};
    for (int frame = 0; frame < 60; ++frame) {
      driver.frame();
      if (label.text() != shown.back()) shown.push_back(label.text());
    }
    return {shown.begin() + 1, shown.end()};
  }
};

TEST_F(HudTest, CoinsCountUpAndStopAtTheBalance) {
  giveCoins(1000);
  const std::vector<std::string> shown = watch(*hud()._TopInfoUIMana->topInfoUITextMana->CoinText);
  // Each step leaves about three tenths of the distance that was left: 1000 - 701 = 299, then 89,
  // then 26.
  EXPECT_THAT(std::span(shown).first(3), ElementsAre("701", "911", "974"));
  EXPECT_EQ(shown.back(), "1000");
}

TEST_F(HudTest, CrystalsCountDownAndStopAtTheBalance) {
  // Brings the balance to exactly 100, whatever a new game starts with. The wait lets the counter
  // arrive there, so that the countdown begins at a known figure.
  MainParameMana::AddOrUseOldCrystal(100 - SaveDatMediator::GetCry());
  driver.wait(1);
  MainParameMana::AddOrUseOldCrystal(-100);
  const std::vector<std::string> shown = watch(*hud().bottomMainListWindowMana->shopCrystalBonusUIMana->crystalText);
  // Slower than the coins: each step keeps a little under three quarters of the last, from 100 to
  // 74, 54, 40 and 29.
  EXPECT_THAT(std::span(shown).first(4), ElementsAre("74", "54", "40", "29"));
  EXPECT_EQ(shown.back(), "0");
}

// Folded, the skill-damage panel keeps its size and title; until its item is found, it says that the item is needed.
TEST_F(HudTest, TheFoldedSkillPanelTellsOfItsItemUntilItIsFound) {
  // The order matters, because the item is given in the second pass and stays.
  for (const bool found : {false, true}) {
    if (found) driver.run("give item 67 1");
    driver.wait(0.2);
    const std::optional<Widget> panel = driver.findButton("skill_damage");
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->rect.width(), 180, 0.01) << found;
    EXPECT_NEAR(panel->rect.height(), 86, 0.01) << found;
    EXPECT_THAT(panel->text, HasSubstr(L::g("スキルダメージボーナス省略")));
    // npos means that the text is absent, so the demand for the item must be gone exactly when the
    // item is found. The next check is the reverse: the movement speed may be named only then.
    EXPECT_EQ(panel->text.find(L::g("アイテムが必要です")) == std::string::npos, found) << panel->text;
    EXPECT_EQ(panel->text.find(L::g("移動速度")) != std::string::npos, found) << panel->text;
  }
}

TEST_F(HudTest, AWarningRisesAndGoesAndANewOneStartsOver) {
  const Text& warning = *hud().keikokuText;
  const float base = warning.object().localPosition().y;
  hud().setKeikoku("first");
  driver.wait(1.3);
  EXPECT_GT(warning.object().localPosition().y, base + 50);
  EXPECT_LT(warning.color.a, 0.6);

  // No frame runs between this call and the check, so the position must be set back by the call
  // itself.
  hud().setKeikoku("second");
  EXPECT_FLOAT_EQ(warning.object().localPosition().y, base);
  // The second warning is still there after 0.6 s and gone after 1.6 s. Had it gone on with the
  // clock of the first, it would already stand at 1.3 + 0.6 = 1.9 s at the first check.
  driver.run("wait 0.6\nexpect-text second\nwait 1\nexpect-no-text second");
}

TEST_F(HudTest, EventButtonsPackUpwardsButNeverIntoTheRedChestsPlace) {
  LeftTopButtonUIMana& events = *hud().leftTopButtonUIMana;
  // Counts how many places of 90 units a button lies below the red chest's button; 0 is the same
  // height. Rounding absorbs small errors in the positions.
  const auto stepsDown = [&](const TakarabakoBounsButton* button) {
    return std::lround((events.buttonObj_BoxRed->object().localPosition().y - button->object().localPosition().y) / 90);
  };
  events.SolSkill_Aoi(3);
  // Even as the first button to be switched on it stands one step down, since the red chest's
  // place is kept free. The next button switched on pushes it to the second step.
  EXPECT_EQ(stepsDown(events.buttonObj_SolSkill1), 1);
  events.Kuesuto_ON();
  EXPECT_EQ(stepsDown(events.buttonObj_SolSkill1), 2);

  events.HoutiKidouBonus_ON();
  // Only heights are compared here: this button may stand level with the red chest until the
  // ranking's button moves it one step down.
  EXPECT_EQ(stepsDown(events.buttonObj_HoutiKidouBonus), 0);
  events.TimeLimitRanking_ON();
  EXPECT_EQ(stepsDown(events.buttonObj_HoutiKidouBonus), 1);

  driver.run("wait 1\nexpect-button event.blue_crystal");
  events.SolSkill_Aoi(0);
  driver.run("expect-no-button event.blue_crystal");
}

TEST(GoldChestFloor, IsFixedByItsEntryAndLeavesTheGamesDrawsAlone) {
  // A source that throws makes the test fail at the first draw from the game's own random numbers.
  Random::setSource([]() -> double { throw std::logic_error("drew from the game's source"); });
  int low = 0;
  for (int seed = 0; seed < 999; ++seed) {
    // The same entry is asked for twice and must give the same floor. Entries from 500'000 on give
    // floors from 100 to 500, those from 20'000 on just 99 or 100.
    const int floor = LeftTopButtonUIMana::goldChestFloor(500'000 + seed);
    EXPECT_EQ(floor, LeftTopButtonUIMana::goldChestFloor(500'000 + seed));
    EXPECT_TRUE(floor >= 100 && floor <= 500) << floor;
    // 300 is halfway between 100 and 500, so this counts the products below a half: 999 * 0.8466
    // is about 846.
    low += floor < 300;
    EXPECT_THAT(LeftTopButtonUIMana::goldChestFloor(20'000 + seed), testing::AnyOf(99, 100));
  }
  EXPECT_NEAR(low, 846, 50);  // A product of two uniform draws is below a half with the chance (1 + ln 2) / 2.
}

TEST_F(HudTest, TheChestBonusCountsDownAndShrinksAway) {
  BoxRedExtraBonusMana::time = 1.02f;
  // After 0.5 s, 1.02 - 0.5 = 0.52 is left and reads 0.5. At 1.08 s the time has run out, but the
  // label still stands at 0.0 and not below; the last 0.3 s are for the shrinking.
  driver.run("wait 0.5\nexpect-text 0.5\nwait 0.58\nexpect-text 0.0\nwait 0.3");
  EXPECT_FALSE(driver.scene().gameCanvas->find("chest_bonus.time")->activeInHierarchy());
}

TEST_F(HudTest, ThePixelUnderAClosedListBelongsToTheFieldAgain) {
  // The same pixel is asked about with the list open and closed, so only the state of the list can
  // change the answer.
  const Vec2 point = Screen::size() * Vec2(0.5f, 0.3f);
  driver.press("tab.hero");
  EXPECT_TRUE(MainTuchCheck::IsBottomMenuAndList(point));
  driver.back();
  EXPECT_FALSE(MainTuchCheck::IsBottomMenuAndList(point));
}

TEST_F(HudTest, TheTopFloorMarkerStandsAboveUnbuiltFloorsAndAnswersOnlyAWholeTap) {
  TopFloorLogo& marker = *game().topFloorLogo;
  marker.OnMyTopFloor();
  EXPECT_FALSE(marker.sr->enabled());

  DataVIro81Wrapper::bestFloor_bfo0(EnemyFloorManager::ZissouFloorIndex - 1);
  marker.OnMyTopFloor();
  EXPECT_TRUE(marker.sr->enabled());
  // The product is 319980, a whole number that a float holds exactly, so no tolerance is needed.
  EXPECT_EQ(marker.object().position().y, 2500 * 128 - 20);

  const Vec2 point{360, 400};
  // Brings the marker under the finger: the driver counts 400 down from the top of 1280, the
  // screen counts 880 up from the bottom.
  marker.object().setPosition(
      game().gameCameraC->gameCamera->screenToWorld(Screen::size() * Vec2(0.5f, 880.0f / 1280)));
  // The drag begins on the marker but ends 300 units away, so it must not count as a tap.
  driver.drag(point, point + Vec2(300, 0), 0.2);
  driver.run("wait 0.3\nexpect-no-button popup.button1");
  driver.tap(point);
  driver.run("wait 0.3\nexpect-no-text [0]\npress popup.button1");

  DataVIro81Wrapper::bestFloor_bfo0(1);
  // The marker has to notice the lower floor by itself within one frame, as OnMyTopFloor() is not
  // called again.
  driver.frame();
  EXPECT_FALSE(marker.sr->enabled());
}

TEST_F(HudTest, TheTopFloorMarkerHasJapaneseWordsOnlyInJapanese) {
  TopFloorLogo& marker = *game().topFloorLogo;
  // Taken before the language is changed, and compared with what the Japanese pass shows.
  const Sprite* japanese = marker.sr->sprite();
  for (const int language : {kJapanese, kEnglish, kFrench, kKorean}) {
    L::chengLang(language);
    DataVIro81Wrapper::bestFloor_bfo0(EnemyFloorManager::ZissouFloorIndex - 1);
    marker.OnMyTopFloor();
    EXPECT_EQ(marker.sr->sprite(), language == kJapanese ? japanese : marker.engSP) << language;
    // Hides the marker again, so that each language starts from a hidden marker.
    DataVIro81Wrapper::bestFloor_bfo0(1);
    driver.frame();
  }
  // Without this the loop would also pass if both sprites were the same.
  EXPECT_NE(japanese, marker.engSP);
}

TEST_F(HudTest, ClosingTheItemListAsksForAReviewOnlyEarlyInCertainRuns) {
  hub().takarabakoWindow->isReviewOpen_OptionCloseOrItemList = true;
  DataVIro81Wrapper::bestFloorSum_gei6(150);
  DataVIro81Wrapper::kidouTimes_pto6(31);
  // Sets the two figures that a case varies, closes the list three times on the given tab and
  // tells whether the question came up.
  const auto asks = [&](int resets, int floor, WindowType tab) {
    world.unixTime += 3600;
    DataVIro81Wrapper::resetTimes_pto7(resets);
    DataVIro81Wrapper::bestFloor_bfo0(floor);
    for (int closings = 0; closings < 3; ++closings) hud().onListClose(false, tab, true);
    driver.wait(0.3);
    return driver.findButton("review.yes").has_value();
  };
  // Each refusal differs from the last case in one value: the tab, 13 resets for 12, floor 12 for
  // 5. The case that asks comes last, since its popup stays open and a later search would find its
  // button.
  EXPECT_FALSE(asks(12, 5, WindowType::ShopWindow));
  EXPECT_FALSE(asks(13, 5, WindowType::ItemWindow));
  EXPECT_FALSE(asks(12, 12, WindowType::ItemWindow));
  EXPECT_TRUE(asks(12, 5, WindowType::ItemWindow));
}

}  // namespace
}  // namespace quarvel

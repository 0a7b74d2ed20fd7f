/*
 * Plays the lists of heroes, soldiers and items and the shop's crystal counter, mostly through
 * presses and drags, and compares them with the saved levels. Tests often raise levels straight
 * through the parameter manager, then press a button in a row and read the saved level or the
 * row's texts. Rows are recycled while a list scrolls, so they are looked up by the name of their
 * position. The last two tests check the formatting of speeds and intervals without a game.
 */
#include <gmock/gmock.h>

#include "economy/upgrades/upgrades.h"
#include "engine/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/hud/crystal_counter.h"
#include "screens/lists/hero_list.h"
#include "screens/lists/soldier_list.h"
#include "screens/screens_fixture.h"

namespace quarvel {
namespace {

using testing::HasSubstr;

class ListsTest : public ScreensTest {
 protected:
  BottomMainListWindowMana& panel() { return *hud().bottomMainListWindowMana; }
  static int heroLevel() { return SaveDatMediator::GetHeroSkillLV(kEntryHero); }

  // The row of the hero list that shows that position.
  HeroListContent& heroRow(int position) {
    return *panel()
                .listHeroContentMane->object()
                .find("row" + std::to_string(position))
                ->getInChildren<HeroListContent>();
  }

  // Drags 330 units in 0.05 s, upwards to reach the end. Such a quick drag leaves the list
  // gliding, so the closing second lets it settle before a row is looked for.
  void fling(int times, bool towardsEnd) {
    const Vec2 low{300, 1150};
    const Vec2 high{300, 820};
    for (int i = 0; i < times; ++i) driver.drag(towardsEnd ? low : high, towardsEnd ? high : low, 0.05);
    driver.wait(1);
  }
};

TEST_F(ListsTest, TheMultiplierBuysUpToItsNextMultiple) {
  giveCoins(1e30);
  ASSERT_TRUE(game().parameMane->LvUps_Hero(36));
  // One press of the multiplier sets it to x10. From the upper thirties, the first purchase then
  // stops at 40 instead of adding ten levels; from 40 the next one buys the full ten.
  driver.run("press tab.hero\npress list.multiplier\npress row0/hero.buy");
  EXPECT_EQ(heroLevel(), 40);
  driver.press("row0/hero.buy");
  EXPECT_EQ(heroLevel(), 50);
  // Each press finds the button by the setting that it shows at that moment, so this line walks
  // the whole cycle: x10, x100, x1000, x5000 and back to x1.
  driver.run("press x10\npress x100\npress x1000\npress x5000\npress x1");
}

TEST_F(ListsTest, DirectButtonsAppearWithTheLevelAndGrowWithIt) {
  // Switches from the one multiplier to separate buttons in each row, so list.multiplier must be
  // gone below.
  SaveDatMediator::ChangeLVUPButtonType();
  giveCoins(1e300);
  ASSERT_TRUE(game().parameMane->LvUps_Hero(9));
  // The button for ten is not there yet; the single level bought here brings it.
  driver.run("press tab.hero\nexpect-no-button list.multiplier\nexpect-no-button hero.buy10\npress row0/hero.buy");
  driver.run("expect-no-button hero.buy100\npress hero.buy10");
  EXPECT_EQ(heroLevel(), 20);

  ASSERT_TRUE(game().parameMane->LvUps_My(0, 1999));
  // At level 1999 the x5000 button is still missing. Buying up to the next multiple of 100 costs
  // one level here, and at 2000 that button appears.
  driver.run("press tab.soldier\nexpect-button x1000\nexpect-no-button x5000\npress row0/soldier.buy100");
  EXPECT_EQ(SaveDatMediator::GetSoldierLV(0), 2000);
  driver.run("expect-button x5000");
}

TEST_F(ListsTest, APressPreviewsTheNextLevelForAWhileEvenIfItIsTheLast) {
  giveCoins(1e300);
  game().parameMane->heroSkillLVUP(kEntrySummon);
  // Four levels leave exactly one to go, so the preview below shows the last level.
  for (int level = 1; level <= 4; ++level) game().parameMane->heroSkillLVUP(kEntrySeal);
  driver.run("press tab.hero\ntap 300 1090");
  const HeroListContent& seal = heroRow(2);
  EXPECT_EQ(seal.textGenzai->text(), L::g("レベルアップ_次"));
  // The fifth level is worth 50 and the fourth 40, which tells the preview from the present value.
  // The preview must still stand 0.7 s after the press and be gone 1 s later.
  EXPECT_THAT(seal.textAtai->plainText(), HasSubstr("50"));
  driver.wait(0.7);
  EXPECT_THAT(seal.textAtai->plainText(), HasSubstr("50"));
  driver.wait(1);
  EXPECT_THAT(seal.textAtai->plainText(), HasSubstr("40"));
  // Affordable, but the floor that it asks for has not been reached.
  EXPECT_THAT(seal.textZyouken->text(), HasSubstr("#FF8888"));
  EXPECT_FALSE(seal.buttonLVUP->interactable);

  game().parameMane->heroSkillLVUP(kEntrySeal);
  // At the highest level there is nothing to preview, so the press leaves the present value and an
  // empty cost.
  driver.run("wait 0.6\ntap 300 1090");
  EXPECT_EQ(seal.textGenzai->text(), L::g("現在"));
  EXPECT_EQ(seal.textLvUpTitle->text(), L::g("最大レベル"));
  EXPECT_EQ(seal.textCost->text(), "");
}

TEST_F(ListsTest, EachSoldierBoughtRevealsTheNext) {
  giveCoins(15);
  // Row 1 is already there, but does not give its soldier's name away; the third row object is
  // still switched off.
  driver.run("press tab.soldier\nexpect-button row1\nexpect-no-text " + game().parameMane->GetMyLVStat(1).solName);
  EXPECT_EQ(panel().listSoldierContentMana->uiScrollC->contentViewRT->object().children()[2]->activeSelf(), false);
  driver.run("press row0/soldier.buy\nexpect-text " + game().parameMane->GetMyLVStat(1).solName);
  // The purchase moves the riddle one row on: the second soldier has a name now, and question
  // marks stand for one yet to come.
  driver.run("expect-text ? ? ? ?");
}

TEST_F(ListsTest, RecycledRowsReachBothEndsInOrder) {
  giveCoins(1e300);
  for (int kind = 0; kind < 32; ++kind) ASSERT_TRUE(game().parameMane->LvUps_My(kind, 1));
  driver.press("tab.soldier");
  fling(20, true);
  driver.run("expect-button row30/soldier.buy\npress row31/soldier.buy");
  // One level from the setup and one from the press. At the end, the sum 34 is 32 soldiers at
  // level 1 plus the two presses, so neither press hit a wrong row or was lost.
  EXPECT_EQ(SaveDatMediator::GetSoldierLV(31), 2);
  fling(20, false);
  driver.run("expect-button row1/soldier.buy\npress row0/soldier.buy");
  EXPECT_EQ(SaveDatMediator::GetSumSoldierLV(), 34);
}

TEST_F(ListsTest, ALongFrameDoesNotThrowAGlidingListBack) {
  driver.press("tab.hero");
  const GameObject& rows = panel().listHeroContentMane->uiScrollC->contentViewRT->object();
  const float top = rows.localPosition().y;
  driver.drag({300, 1100}, {300, 1000}, 0.1);
  // A single frame of a third of a second, in place of many short ones, while the list still
  // glides.
  Application::frame(0.33);
  const float reached = rows.localPosition().y;
  // The finger moved only 100 units, so anything more is the glide.
  EXPECT_GT(reached, top + 100);
  driver.wait(1);
  // Exact equality: the long frame must have carried the glide to its end, and nothing may pull
  // the rows back or move them on afterwards.
  EXPECT_EQ(rows.localPosition().y, reached);
}

TEST_F(ListsTest, AResetOrAnOptionMayReachListsThatWereNeverOpened) {
  // No tab has been pressed in this game so far, so the reset and the updates meet lists that were
  // never shown.
  hud().gameReset();
  panel().listHeroContentMane->AllUpdLVUP10100FromOption();
  panel().listSoldierContentMana->AllUpdLVUP10100FromOption();
  driver.run("press tab.soldier\nexpect-button row0/soldier.buy");
}

TEST_F(ListsTest, RowsMadeAtTheStartShowTheEntriesAsTheyAreWhenTheListFirstOpens) {
  const GameObject& rows = panel().listSoldierContentMana->uiScrollC->contentViewRT->object();
  ASSERT_FALSE(rows.children().empty());  // made before the list opens, so that warming finds what they show
  const int level = SaveDatMediator::GetSoldierLV(0);
  giveCoins(1e30);
  // Raises the level after the rows were made, so a row that kept its first text would show the
  // old level.
  ASSERT_TRUE(game().parameMane->LvUps_My(0, 4));

  driver.press("tab.soldier");
  const SoldierListContent& first = *rows.find("row0")->getInChildren<SoldierListContent>();
  EXPECT_EQ(first.textLV->text(), "LV " + std::to_string(level + 4));
  EXPECT_EQ(first.textTitleATK->text(), L::gTMP("攻撃力"));
}

// The shop is built before the language is chosen; its crystal counter's captions are written as it is first shown.
// From floor 5 on, the tutorial lets the shop open.
class CrystalCounterTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(CrystalCounterTest, SpeaksThePlayersLanguage) {
  driver.run(fmt::format("device language {}\nreach 5\nstart\npress tab.shop\nwait 0.1", GetParam()));
  const ShopCrystalBonusUIMana& counter =
      *driver.scene().mainGame->mainGameUIC->bottomMainListWindowMana->shopCrystalBonusUIMana;
  // Guards the setup: the captions prove something only if the game really left English.
  ASSERT_NE(L::gcountryNum, kEnglish);
  EXPECT_EQ(counter.titleText->text(), L::gTMP("クリパワー"));
  EXPECT_EQ(counter.crystalBounusSetumeiText->text(), L::gTMP("クリスタルボー特定の装備が"));
  EXPECT_EQ(counter.titleText->foreseenText(), counter.titleText->text()) << "what the warming was told";
}

INSTANTIATE_TEST_SUITE_P(Languages, CrystalCounterTest, testing::Values("ja", "fr"));

TEST_F(ListsTest, AChestOpenedOverTheItemTabShowsUpInIt) {
  panel().ListWindowClick(WindowType::ItemWindow, false);
  // The item tab is open and empty while the chest is opened over it. row0 must therefore come
  // from an update of the open list, not from opening it afresh.
  driver.run("give chest red 39\nwait 1\nexpect-no-button row0\npress event.red_chest\nback\nexpect-button row0");
}

// The argument is in hundredths: 85 is 0.85.
TEST(SpeedText, HasTwoDecimalsAndGroups) {
  EXPECT_EQ(speedText(85), "0.85");
  EXPECT_EQ(speedText(99'900), "999.00");
  EXPECT_EQ(speedText(123'450), "1,234.50");
}

// The gain is next minus now with one decimal. From 1.23 to 1.22 it is -0.01, which rounds to zero
// and must not keep its minus sign. Only the start of the text is compared.
TEST(IntervalGainText, ShowsARoundedAwayGainAsZero) {
  struct Case {
    float now, next;
    std::string_view shown;
  };
  for (const Case& c : {Case{2.0f, 1.9f, "-0.1"}, Case{1.23f, 1.22f, "0.0"}, Case{1.0f, 1.0f, "0.0"},
                        Case{1.0f, 1.04f, "0.0"}, Case{3.5f, 2.0f, "-1.5"}}) {
    EXPECT_THAT(intervalGainText(c.now, c.next), testing::StartsWith(c.shown)) << c.now << " to " << c.next;
  }
}

}  // namespace
}  // namespace quarvel

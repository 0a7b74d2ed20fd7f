/*
 * Plays the skill screens through driver commands and direct calls to the windows, then reads the
 * shown texts, the buttons and the counters behind them. Each test starts from the same point of
 * progress and first gives itself the skills or crystals it needs. Waits and single frames stand
 * between an action and its check, because the windows catch up as the game runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/soldier_list.h"
#include "screens/skills/auto_seal_window.h"
#include "screens/skills/skill_list.h"
#include "screens/skills/skill_window.h"
#include "screens/skills/soldier_window.h"
#include "screens/widgets/button.h"
#include "screens/windows/window_hub.h"
#include "skills/skill_fixture.h"

namespace quarvel {
namespace {

class SkillWindowsTest : public SkillTest {
 protected:
  void SetUp() override { startAt(40); }

  static WindowUIMana& hub() { return *game().windowUIMana; }
  static int seal() { return EnemyFloorManager::ActiveFloorNumMin.GetValue(); }
};

TEST_F(SkillWindowsTest, AWiderSealDistanceHoldsTheSealUntilTheTopHasPulledAway) {
  driver.run("give hero-skill 0 300\ngive hero-skill 2 1\ngive hero-skill 12 1\nwait 1");
  // The seal stands 16 floors below the best floor of 40. The later numbers build on this, hence
  // the assertion that stops the test.
  ASSERT_EQ(seal(), 24);
  driver.run("press tab.hero\nwait 0.5\ndrag 300 1150 300 850 1\nwait 1\npress hero.option\nwait 0.5");
  driver.run("expect-text -18\nexpect-text -17\nexpect-text -16");
  const AutoHuinOpWindow& window = *hub().autoHuinOpWindowC;
  EXPECT_EQ(window.HuiinFloor->text(), "24");

  driver.run("drag 590 698 100 698 0.3\nwait 0.1");
  // The drag picks a distance of 18, and 40 - 18 = 22 lies below the present seal of 24, which the
  // text marks by its colour.
  EXPECT_EQ(window.HuiinFloor->text(), "<color=#d05060>22</color>");
  driver.press("auto_seal.close");
  EXPECT_EQ(Counters::autoHuinNum_bfo6(), 18);

  // The seal does not move back. Best floor 41 would give 41 - 18 = 23, so it stays at 24; floor
  // 42 gives 24 as well, and from 43 on it follows with 25 and 26.
  for (const int expected : {24, 24, 25, 26}) {
    kill(bossOf(Counters::bestFloor_bfo0() - 1));
    driver.wait(4);
    EXPECT_EQ(seal(), expected) << "at floor " << Counters::bestFloor_bfo0();
  }
}

TEST_F(SkillWindowsTest, TheListShowsEveryKindAndReopensWhereItWasLeft) {
  driver.run("give skill-crystals blue 1\nwait 1\npress event.blue_crystal\nwait 0.3");
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    // A row is 107 high, and 2795 is the end of the scroll. Kind 27 would need 2889, so from there
    // on the list rests at its end with the remaining rows in view.
    hub()._SolSkillListWindow->contentsRTF->setAnchoredPosition(
        {0, std::min(107.0f * static_cast<float>(kind), 2795.0f)});
    driver.frame();
    for (int seen = kind; seen < std::min(kind + 6, kSoldierKinds); ++seen) {
      ASSERT_TRUE(driver.findButton(fmt::format("skill.{}.2", seen))) << seen << " with " << kind << " at the top";
    }
  }
  // The list was left at its end, so the last kind must be there at once and the first must not.
  driver.run("back\npress event.blue_crystal\nwait 0.05\nexpect-button skill.31.6\nexpect-no-button skill.0.0");
}

TEST_F(SkillWindowsTest, OnlyASkillBelowItsMaximumPreviewsAndTakesCrystals) {
  SolSkillDetailWindow& window = *hub()._SolSkillDetailWindow;
  driver.run("give skill 8 3 169\ngive skill-crystals blue 5");
  window.OpenOnlyInfo(true, 8, 3);
  window.SetumeiPlusLv1();
  driver.run("expect-text LV170\nexpect-text 5.60\nwait 0.3\npress skill.level_up");
  EXPECT_FALSE(window.lvUpBtn->interactable);
  // The button is disabled by now, so these direct calls show that the window itself refuses. One
  // crystal of the five was spent, on the step from 169 to 170.
  window.SetumeiPlusLv1();
  window.ActLvup();
  driver.run("expect-text LV170\nexpect skill_crystals.blue == 4");
}

TEST_F(SkillWindowsTest, TheSoldierWindowExplainsAStatOnceASkillRaisesIt) {
  unlock(0);
  SoldierDetailWindow& window = *BottomMainListWindowMana::inst->listSoldierContentMana->soldierDetailWindow;
  window.Open(0);
  // Taken before any skill is learnt, as this plain value must reappear as the base in the longer
  // text.
  const std::string hp = window.textHP->text();
  EXPECT_EQ(hp.find('='), std::string::npos);

  learn(0, SolSkillName::ステータスHP_, 300);
  learn(0, SolSkillName::ステータスSPE, 100);
  driver.frame();
  EXPECT_TRUE(window.textHP->text().ends_with("= " + hp + " x 150.0%")) << window.textHP->text();
  EXPECT_TRUE(window.textSPEED->text().ends_with(" x 104.0%")) << window.textSPEED->text();
  // No attack skill was learnt, so this text keeps its short form.
  EXPECT_EQ(window.textATK->text().find('='), std::string::npos);
}

}  // namespace
}  // namespace quarvel

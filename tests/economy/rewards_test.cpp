/*
 * Plays the game through a scripted driver and checks what chests and the daily login bonus hand
 * out. The chest tests climb to a floor or receive a chest, press its button and compare the item
 * levels with what the window offered. The login tests share a fixture that collects a bonus and
 * lets days pass, so the order of those two calls decides whether a streak holds. One plain test,
 * on cutting text for typing, needs no fixture.
 */
#include <gmock/gmock.h>

#include "economy/hub.h"
#include "economy/login_bonus.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/chests/gold_chest_window.h"
#include "screens/chests/item_window.h"
#include "screens/chests/power_up_panel.h"
#include "screens/windows/window_hub.h"
#include "support/progression_fixture.h"

namespace quarvel {
namespace {

using Treasure = ProgressionTest;

TEST_F(Treasure, AFirstRunFindsTheSwordTheArmourAndOneGoldChest) {
  driver.run("give hero-skill 0 1500");
  for (const auto& [floor, item] : {std::pair(40, 2), std::pair(70, 1)}) {
    climbTo(floor + 1);
    driver.run("wait-for-button 5 event.red_chest\npress event.red_chest\nwait 0.3");
    driver.run(fmt::format("expect item_levels.{} == 1\nexpect-text {} LV\u00a01", item,
                           L::g(fmt::format("con{}name", item))));
    driver.run("press item.close\nexpect-no-button event.red_chest");
  }

  climbTo(101);
  driver.run("wait-for-button 5 event.gold_chest1\npress event.gold_chest1\nwait 0.3");
  GoldItemGetWindow& chest = *game().windowUIMana->goldTakarabakoWindow;
  ASSERT_EQ(chest.itemList().size(), 3u);
  const int picked = chest.itemList()[2].row->itemID;
  // Reaching exactly level 1 also shows that the picked item is neither 2 nor 1, which would now
  // stand at level 2.
  driver.run(fmt::format("press gold_chest.2\nwait 0.3\nexpect item_levels.{} == 1\npress item.close", picked));
  // A second choice after the window has closed must add nothing: two red chests and one gold
  // chest leave the sum at 3.
  chest.buttonOn(0);
  driver.run("expect item_level_sum == 3");

  game().mainParaMana->start2GameReset();
  driver.run("wait 8\ngive hero-skill 0 1500");
  climbTo(102);
  driver.run("wait 3\nexpect-no-button event.gold_chest1");
}

TEST_F(Treasure, AGoldChestOfLevelTwoGivesSeveralLevels) {
  driver.run("give chest gold 300\nwait 1\npress event.gold_chest2\nwait 0.3");
  // Copied before the press, so that count and item can still be compared after the choice is
  // made.
  const GoldChestOffer offer = game().windowUIMana->goldTakarabakoWindow->itemList().at(0);
  driver.run(fmt::format("expect-text x{0}\npress gold_chest.0\nexpect item_levels.{1} == {0}", offer.count,
                         offer.row->itemID));
  driver.run("wait 1\nback\nexpect-no-button item.close\nexpect-no-button event.gold_chest2");
}

TEST_F(Treasure, OnlyAMemorableFindLeadsToTheReviewPrompt) {
  const ItemGetWindow& window = *game().windowUIMana->takarabakoWindow;
  const auto flagsAfter = [&](int itemID, int levels) {
    game().mainParaMana->getGoldItem(ItemDataMana::GetItemData_DO(itemID), levels);
    return std::pair(window.isReviewOpen_OptionCloseOrItemList, window.isReviewOpen_ItemGetWindowClose);
  };
  for (const int common : {5, 46, 39}) EXPECT_EQ(flagsAfter(common, 1), std::pair(false, false));
  EXPECT_EQ(flagsAfter(42, 1), std::pair(true, false));
  // With a max of 50 this is 40: the level above and the 38 below make 39, one short, and the last
  // call reaches 40 and raises the second flag.
  const int fourFifths = ItemDataMana::GetItemData_DO(42).max * 4 / 5;
  EXPECT_EQ(flagsAfter(42, fourFifths - 2), std::pair(true, false));
  EXPECT_EQ(flagsAfter(42, 1), std::pair(true, true));
}

TEST(Typing, StepsByWholeCharactersAndWholeTags) {
  // Each of the two letters takes three bytes in UTF-8, so a count of bytes would cut through
  // them. Tags add nothing to the count, and 9 is past the end and gives the whole text.
  constexpr std::string_view kText = "<s>剣の</s>\n";
  EXPECT_EQ(typedPart(kText, 0), "");
  EXPECT_EQ(typedPart(kText, 1), "<s>剣");
  EXPECT_EQ(typedPart(kText, 2), "<s>剣の");
  EXPECT_EQ(typedPart(kText, 9), kText);
}

class LoginBonus : public ProgressionTest {
 protected:
  // Brings the half-hourly look at the clock forward, taps the button and returns the crystals gained.
  int collect(std::string_view closeButton) {
    const int before = state("crystals");
    if (!driver.findButton("event.login_bonus")) game().mainParaMana->loginBonusMana->roguinBounasCheck();
    driver.run(
        fmt::format("wait 1\npress event.login_bonus\nwait-for-button 10 {0}\nwait 0.3\npress {0}", closeButton));
    return state("crystals").get<int>() - before;
  }

  void passDays(int days) {
    driver.away(days * 86'400);
    driver.wait(3);
    while (driver.findButton("popup.button1")) driver.press("popup.button1");
  }
};

TEST_F(LoginBonus, ClimbsItsLadderDayByDay) {
  driver.run("wait-for-button 5 event.login_bonus");
  for (const int crystals : {8, 10, 8, 8, 8, 10}) {
    EXPECT_EQ(collect("popup.button1"), crystals);
    passDays(1);
  }
}

TEST_F(LoginBonus, TheCalendarKeepsAStreakOverAGapOnlyWithTheWholeBook) {
  const auto streak = [] { return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::LoginBonusRenzoku); };
  driver.run("give item 57 2");
  EXPECT_EQ(collect("calendar.close"), 9);
  passDays(1);
  EXPECT_EQ(collect("calendar.close"), 9);
  EXPECT_EQ(SaveDatMediator::GetSolSkillCrystal青(), 4);
  // Two days on, the bonus of the day between was missed, which puts the streak back to 0.
  passDays(2);
  collect("calendar.close");
  EXPECT_EQ(streak(), 0);

  driver.run("give item 57 3");
  // Written straight into the save, so that the rewards of a long streak come up without a hundred
  // rounds of collecting. The three days that follow leave two without a bonus, and the streak's
  // reward must still come.
  DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::LoginBonusRenzoku, 98);
  passDays(3);
  EXPECT_EQ(collect("calendar.close"), 16);
  EXPECT_EQ(state("red_chests"), 5);

  DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::LoginBonusRenzoku, 118);
  passDays(1);
  EXPECT_EQ(collect("calendar.close"), 25);
  EXPECT_EQ(SaveDataOnCloud::GetInst_ValChangeOF().NotGetGoldBoxLV2Stack->size(), 3u);
}

}  // namespace
}  // namespace quarvel

/*
 * Checks the statistics page in the options: the grid of items, the figures of the heroes, the
 * running figures and the explanation of the attack bonus. The constructor leaves the options
 * open, and visit() opens the page and goes back. Whatever a test wants to see there must thus be
 * set before the visit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/units/unit_manager.h"
#include "economy/items/item_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/options/statistics_window.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

using testing::HasSubstr;

class StatisticsTest : public GameTest {
 protected:
  StatisticsTest() { driver.run("start\npress options"); }

  InfoWindow& page() { return *driver.scene().game->getInChildren<InfoWindow>(); }
  void visit() { driver.run("press options.records\nwait 0.3\nback"); }
};

TEST_F(StatisticsTest, TheGridHasASpareRowAndShrinksItsCellsFromFiveRows) {
  visit();
  const GameObject& grid = page().itemGrid->object();
  EXPECT_FALSE(grid.activeSelf());

  struct Case {
    int kinds;
    std::size_t cells;
    float height;
  };
  // Rows hold 11 cells. 44 kinds fill 4 rows and get a spare one, 55 cells; 45 start a fifth, 66
  // cells; 69 would need 88, but the cells end at 70. The heights fit 25.45 plus 68.55 for each of
  // 2 or 5 rows, then 62 for each of 6 or 8.
  int given = 0;
  for (const Case& c : {Case{1, 22, 162.55f}, {44, 55, 368.2f}, {45, 66, 397.45f}, {69, 70, 521.45f}}) {
    while (given < c.kinds) driver.run(fmt::format("give item {} 1", ++given));
    visit();
    EXPECT_TRUE(grid.activeSelf());
    // The one child more is the mask, which has to stay last behind the cells.
    EXPECT_EQ(grid.children().size(), c.cells + 1) << c.kinds;
    EXPECT_EQ(grid.children().back().get(), page().maskObj);
    EXPECT_NEAR(page().itemGrid->size().y, c.height, 0.01) << c.kinds;
  }
}

TEST_F(StatisticsTest, ShowsTheHeroesThatAreOpenAndLeavesTheirValuesAlone) {
  visit();
  EXPECT_EQ(page().basakaHP->text(), "?  ?  ?  ?  ?");

  const auto visitWithHero = [this] {
    MyManager::getLvMyHeroParame().hp.set(10);
    MyManager::getLvMyHeroParame().atk.set(2);
    page().myManaC->item7BaersakaNouryoku = 2;
    visit();
  };
  // A chance above zero opens this hero; the other keeps its question marks and black picture.
  page().myManaC->berserkerKakuritu = 0.1f;
  visitWithHero();
  EXPECT_EQ(page().basakaHP->text(), "60");
  EXPECT_EQ(page().basakaATK->text(), "20");
  EXPECT_EQ(page().mazinATK->text(), "?  ?  ?  ?  ?");
  EXPECT_EQ(page().mazinIm->color, Color::black());

  page().myManaC->mazinKakuritu = 0.1f;
  visitWithHero();
  EXPECT_EQ(page().mazinHP->text(), "500");
  EXPECT_EQ(page().mazinATK->text(), "50");
  // The page works its figures out from the shared values, which must come out unchanged.
  EXPECT_EQ(MyManager::getLvMyHeroParame().hp.getDouble(), 10);
}

TEST_F(StatisticsTest, TheFiguresRunOnWhileThePageIsShown) {
  // The coins arrive while the page is open, so the figure must be refreshed without a new visit.
  driver.run("press options.records\nwait 0.2\nexpect-no-text 4321\ngive coins 4321\nwait 0.6");
  EXPECT_THAT(page().windowInfoAnsText->text(), HasSubstr("4321"));
}

TEST_F(StatisticsTest, TheAttackExplanationNamesOnlyWhatIsOwned) {
  driver.run("give item 2 1\ngive item 32 1\ngive item 38 1");
  const double first = KakeraParameMane::GetPara1(2), third = KakeraParameMane::GetPara1(32);
  const double top = KakeraParameMane::GetPara1(38);
  const std::string sum = fmt::format("  ( {}% + {}% )", L::Tani(first), L::Tani(third));
  const std::string text = InfoWindow::attackExplanation();
  EXPECT_THAT(text, HasSubstr(fmt::format("Base bonus</b>\n{}\n  = ", sum)));
  EXPECT_THAT(text, HasSubstr("LV 1000 and up</b>\n ?  ?  ?  ?  ?\n\n"));
  // Bonuses of one group add up and the groups multiply. With 10, 20 and 50 it would be 1.3 * 1.5
  // * 100 - 100 = 95%.
  const double total = (1 + (first + third) / 100) * (1 + top / 100) * 100 - 100;
  EXPECT_THAT(text, testing::EndsWith(fmt::format("{} x {}%\n = {}%\n", sum, L::Tani(top), L::Tani(total))));
}

}  // namespace
}  // namespace quarvel

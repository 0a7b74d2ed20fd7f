/*
 * Opens the ranking window against forged replies, which list a floor or time with the number of
 * players who have it. The window adds the player to these counts, shows the share reached and a
 * coin bonus, and keeps one value for each ranking, which stored() reads back. Replies must be
 * forged before the tab that asks for them is opened.
 */
#include "screens/options/ranking_window.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "engine/ui/rect_transform.h"
#include "online/online_fixture.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/overlays/loading_screen.h"

namespace quarvel {
namespace {

using testing::Contains;
using testing::Pair;

class RankingWindowTest : public OnlineTest {
 protected:
  void openWith(const std::string& bestFloors) {
    forged["Ranking1"] = {200, "outstr=" + bestFloors};
    driver.run("reach 300\nstart\npress options\npress options.ranking\nwait 3");
  }
  static double stored(int type) { return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::RankingVal[type]); }
};

TEST_F(RankingWindowTest, HighFloorsAndShortTimesRankWellAndTheirBonusesAddUp) {
  openWith("[100:2,300:4,301:1]");  // With the player 8, of whom 6 are others no higher.
  // One player is higher, so the player is second of 8: 2 / 8 = 25%. The other 75% earn a
  // hundredth of that, 0.75%.
  driver.run("expect-text 25.000%\nexpect-text 0.75%");
  const auto& window = *driver.scene().game->getInChildren<RankingWindow>();
  EXPECT_EQ(window.lineMyRTF->object().localPosition().y, window.line25RTF->object().localPosition().y);
  EXPECT_GT(window.line25RTF->object().localPosition().y, window.line75RTF->object().localPosition().y);

  // The first time belongs to tab 1, the second to tab 2. A time of 5 counts as no record, so
  // nothing is sent.
  SaveDataOnCloud::GetInst_ValChangeON().FloorTime = {5, 4000};
  driver.run("press ranking.tab.1\nexpect-text No record yet.\npress popup.button1");
  EXPECT_TRUE(sent("Ranking2").empty());

  forged["Ranking2"] = {200, "outstr=[0:900,1:900,4000:1,9000:6]"};  // The times 0 and 1 are no records.
  // Without the two false times, 4000 is the best of 8: 1 / 8 = 12.5%. The bonus is 0.875%, and
  // both together make 1.625%, each shown rounded.
  driver.run("press ranking.tab.2\nwait 3\nexpect-text 12.500%\nexpect-text 0.88%\nexpect-text 1.63%");
  EXPECT_THAT(sent("Ranking2").at(0).form,
              testing::AllOf(Contains(Pair("s_type", "t1")), Contains(Pair("s_time", "4000"))));
  EXPECT_EQ(stored(RankingWindow::最速500), 87.5);

  driver.run("press ranking.tab.0\nwait 1.3\nexpect-text 25.000%");
  // Coming back to the first tab uses the answer already received.
  EXPECT_EQ(sent("Ranking1").size(), 1u);
}

TEST_F(RankingWindowTest, TheBonusRaisesTheCoinsOfEnemiesAtOnce) {
  forged["Ranking1"] = {200, "outstr=[100:3]"};
  driver.run("reach 300\nstart");
  const auto coins = [] { return MainGame::inst->enemyFloorMana->GetEnemyCoin(200).getDouble(); };
  const double before = coins();
  driver.run("press options\npress options.ranking\nwait 3");
  // The player is best of 4, so 75% gives a bonus of 0.75%.
  EXPECT_NEAR(coins() / before, 1.0075, 1e-6);
}

TEST_F(RankingWindowTest, CountsBeyondAnIntAreSummed) {
  // The counts add up to 8,000,000,000, beyond the 2,147,483,647 of a 32-bit int; half of them lie
  // above floor 300.
  openWith("[100:2000000000,200:2000000000,400:2000000000,500:2000000000]");
  driver.run("expect-text 50.000%");
}

TEST_F(RankingWindowTest, ABadReplyIsAnErrorAndPaysNothing) {
  const auto expectError = [this](int type) {
    driver.run("expect-text Error\npress popup.button1");
    EXPECT_FALSE(AllLoadingScreen::inst->isON());
    EXPECT_EQ(stored(type), -1);
  };
  // A negative count spoils the whole reply, even though the counts cancel out.
  openWith("[100:9,400:-9]");
  expectError(RankingWindow::最上階);

  SaveDataOnCloud::GetInst_ValChangeON().FloorTime = {60, 600};
  forged["Ranking2"] = {500};
  driver.run("press ranking.tab.1\nwait 3");
  expectError(RankingWindow::最速100);
  // Both times are no records, so nobody is left to compare with.
  forged["Ranking2"] = {200, "outstr=[0:5,1:5]"};
  driver.run("press ranking.tab.2\nwait 3");
  expectError(RankingWindow::最速500);
}

}  // namespace
}  // namespace quarvel

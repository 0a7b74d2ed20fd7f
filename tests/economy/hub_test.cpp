/*
 * Plays scripted starts of the game on prepared saves and checks what the hub makes of them:
 * levels taken over from older files, coins repaired and statistics listed.
 */
#include "economy/hub.h"

#include <gmock/gmock.h>

#include "battle/main_game.h"
#include "save/files/key_store_access.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

using EconomyHub = GameTest;

TEST_F(EconomyHub, TakesOverTheOldestSavesLevelsAndQuestTotals) {
  // The old files must exist before the start, which takes them over. Positions become ids, so {7,
  // 0, 2} gives soldier 2 level 2.
  KeyStoreLoad::Save(std::vector{0, 3}, "heroSkillLV");
  KeyStoreLoad::Save(std::vector{7, 0, 2}, "lvMy");
  KeyStoreLoad::Save(4, "kueStartTimes");
  driver.run("start\nexpect hero_level == 1\nexpect hero_skill_levels.1 == 3\nexpect soldier_levels.2 == 2");
  EXPECT_EQ(SaveDataOnCloud::GetInst_ValChangeOF().guildBousiQuest->kueStartTimes, 4);
  EXPECT_TRUE(KeyStoreSousa::FileCheck("lvMy")) << "it goes only once the record has been read back";
}

TEST_F(EconomyHub, RepairsBrokenCoinsWithThoseOfFiveEnemies) {
  driver.run("give coins -99999\nstart\nexpect coins > 5\nexpect coins < 6");
}

TEST_F(EconomyHub, ListsTheStatisticsInTwoAlignedColumns) {
  driver.run("start\ngive item 2 1\ngive item 46 2");
  MainParameMana& hub = *driver.scene().mainGame->mainParaMana;
  hub.AddCoinAndUI(BigDoubleQOR(500));
  hub.AddCoinAndUI(BigDoubleQOR(-200));
  // The all-time sum is set after the coins are added. Its line reads 1500, the 1000 plus the 500
  // earned; the 200 spent lowers just the coins in hand, to 300.
  SaveDatMediator::coinRuikeiSumExp().set(1000);

  const std::string values = MainParameMana::getInfoData();
  EXPECT_THAT(values, testing::MatchesRegex("\n300\n0:00:0[0-9]\n1\n40%\n\n\n1500\n0:00:0[0-9]\n0\n1\n2\n0\n"));
  // The values above also hold 13 line breaks, which keeps each title beside its value.
  EXPECT_EQ(std::ranges::count(MainParameMana::getInfoTitle(), '\n'), 13);
}

}  // namespace
}  // namespace quarvel

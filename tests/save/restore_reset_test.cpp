/*
 * Tests the converter on a live scene: when it declares carried-over data ready, and what its
 * forced reset does to a restored save. The reset ends the current run, adding that run's figures
 * to the lifetime totals before clearing them, and leaves the crystals alone.
 */
#include <gmock/gmock.h>

#include "app/title/title_flow.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "save/counters.h"
#include "save/legacy/conversion.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using testing::IsEmpty;
using Counters = DataVIro81Wrapper;

class ConversionTest : public SaveTest {
 protected:
  SaveDataVIroMana& converter_ = Scene::root().addChild("converter").add<SaveDataVIroMana>();
};

TEST_F(ConversionTest, CarriedOverDataIsReadyAfterASecondOnceTheTitleIs) {
  FirstLoad& title = Scene::root().addChild("title", false).add<FirstLoad>();
  converter_.firstLoad = &title;
  title.firstInit2Init = true;
  Application::runFor(0.9);
  EXPECT_FALSE(converter_.itemHikitugiInit);
  title.firstInit2Init = false;
  // More than a second has now passed in all, so only the title's flag holds the converter back.
  Application::runFor(1);
  EXPECT_FALSE(converter_.itemHikitugiInit);
  title.firstInit2Init = true;
  // One frame is enough: the time that passed while the flag was down still counts.
  Application::frame();
  EXPECT_TRUE(converter_.itemHikitugiInit);
}

TEST_F(ConversionTest, ARestoredSaveStartsANewRunAndKeepsItsTotals) {
  SaveDatMediator::SetCoin(900.0);
  SaveDatMediator::AddOrUseCry(40);
  SaveDatMediator::SetSoldierLV(3, 7);
  cloud().CoinRuikei->set(1000);
  cloud().CoinRuikeiSum->set(200);
  cloud().NotGetItemStack = {9};
  cloud().guildBousiQuest->kuesutoOn = 2;
  device().myUnitDataList.emplace(3);
  Counters::bestFloor_bfo0(120);
  Counters::playTime_pto4(60);
  Counters::playTimeSum_pto5(5);
  Counters::敵死亡_gei16(30);
  converter_.HukugenGoKyouseiDataReset();

  EXPECT_EQ(cloud().Coin->getDouble(), 0);
  EXPECT_EQ(cloud().CoinRuikei->getDouble(), 0);
  // The run's 1000 is added to the 200 already in the total, giving 1200.
  EXPECT_EQ(cloud().CoinRuikeiSum->getDouble(), 1200);
  EXPECT_EQ(SaveDatMediator::GetCry(), 40);
  EXPECT_THAT(*cloud().SoldierLv, IsEmpty());
  EXPECT_THAT(*cloud().NotGetItemStack, IsEmpty());
  // Unlike the two containers above, this one must hold entries once the reset is done.
  EXPECT_THAT(*cloud().EnemyDropItem, testing::Not(IsEmpty()));
  EXPECT_EQ(cloud().guildBousiQuest->kuesutoOn, 0);
  EXPECT_FALSE(device().myUnitDataList);
  // The best floor returns to 1, not 0, and the 120 reached moves to the second counter; play time
  // likewise becomes 60 + 5 = 65.
  EXPECT_EQ(std::pair(Counters::bestFloor_bfo0(), Counters::bestFloorSum_gei6()), std::pair(1, 120));
  EXPECT_EQ(std::pair(Counters::playTime_pto4(), Counters::playTimeSum_pto5()), std::pair(0.0, 65.0));
  EXPECT_EQ(std::pair(Counters::敵死亡_gei16(), Counters::累計敵死亡_gei17()), std::pair(0.0, 30.0));
  EXPECT_EQ(Counters::resetTimes_pto7(), 1);
}

}  // namespace
}  // namespace quarvel

/*
 * Checks that values written straight into the cloud record are put back on the next frame, while
 * changes made through the mediator last. The fixture makes the honest changes, so each test
 * starts from known values, tampers with the record, runs one frame and reads the result.
 */
#include "save/guards/integrity.h"

#include <gmock/gmock.h>

#include "engine/application.h"
#include "save/counters.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using testing::ElementsAre;
using Mediator = SaveDatMediator;
using enum Mediator::AddSolSkillType;

// Every watched value has been changed honestly, and has survived a check.
class IntegrityTest : public SaveTest {
 protected:
  IntegrityTest() {
    Mediator::HuseiCheckStart();
    const std::function<void()> changes[] = {
        [] { Mediator::AddCoin(BigDoubleQOR(1500.0)); },
        [] { Mediator::UseCoin(BigDoubleQOR(500.0)); },
        [] { Mediator::AddOrUseCry(50); },
        [] { Mediator::SetFireSordCheckVal(2); },
        [] { Mediator::AddSolSkillCrystal青(3); },
        [] { Mediator::AddSolSkillCrystal赤(4); },
        [] { Mediator::Set妖精Lv2Count(5); },
        [] { Mediator::AddItemLv(7); },
        [] { Mediator::SetSoldierLV(2, 5); },
        [] { Mediator::SetHeroSkillLV(1, 6); },
        [] { EXPECT_TRUE(Mediator::AddSolSkillLvLv(100, 0, 2, Aoi)); },
        [] { EXPECT_TRUE(Mediator::AddSolSkillLvLv(200, 0, 3, Aka)); },
    };
    for (const auto& change : changes) {
      change();
      // A frame after each change lets the check run on it alone. Coins end at 1500 - 500 = 1000.
      Application::frame();
    }
  }
};

TEST_F(IntegrityTest, SingleValuesChangedBehindTheMediatorAreBackAFrameLater) {
  cloud().Coin->num = 1e9;
  (*cloud().bfo25)[4] = 5000;
  (*cloud().pto15)[11] = 99;
  cloud().SolSkillCrystal_Aoi = cloud().SolSkillCrystal_Aka = cloud().YouseiLv2Count = 99;
  // The frame that puts the values back must also leave saving allowed.
  SaveDataOnCloud::mana().sub.isSaveOK = false;
  Application::frame();

  EXPECT_EQ(Mediator::GetReadCoin().getDouble(), 1000);
  EXPECT_EQ(Mediator::GetCry(), 50);
  EXPECT_EQ(Mediator::GetFireSordCheckVal(), 2);
  EXPECT_EQ(Mediator::GetSolSkillCrystal青(), 3);
  EXPECT_EQ(Mediator::GetSolSkillCrystal赤(), 4);
  EXPECT_EQ(Mediator::Get妖精Lv2Count(), 5);
  EXPECT_TRUE(SaveDataOnCloud::mana().sub.isSaveOK);
}

// Whole containers are compared, so added entries such as item 8 or skill 300 must vanish and
// cleared ones must return.
TEST_F(IntegrityTest, LevelsChangedBehindTheMediatorAreBackAFrameLater) {
  (*cloud().ItemLv)[8] = 9;
  cloud().SoldierLv = {9, 9, 9, 9};
  cloud().HeroSkillLv->clear();
  (*cloud().SolSkill_Aoi)[100] = 9;
  (*cloud().SolSkill_Aka)[300] = 9;
  Application::frame();

  EXPECT_EQ(cloud().ItemLv, (IntMap{{7, 1}}));
  EXPECT_THAT(*cloud().SoldierLv, ElementsAre(0, 0, 5));
  EXPECT_THAT(*cloud().HeroSkillLv, ElementsAre(0, 6));
  EXPECT_EQ(cloud().SolSkill_Aoi, (IntMap{{100, 2}}));
  EXPECT_EQ(cloud().SolSkill_Aka, (IntMap{{200, 3}}));
}

// An honest change in the same frame must not make the guard accept the tampered crystals as well.
TEST_F(IntegrityTest, EarningCoinsDoesNotCoverForChangedCrystals) {
  (*cloud().bfo25)[4] = 5000;
  Mediator::AddCoin(BigDoubleQOR(100.0));
  Application::frame();
  EXPECT_EQ(Mediator::GetCry(), 50);
}

TEST_F(IntegrityTest, ARestoredBackupIsAcceptedInPlaceAndThenGuarded) {
  // This reference is taken before the restore and read after it, so restoreFrom must write into
  // the existing coin object instead of replacing it.
  const BigDoubleQOR& heldCoins = Mediator::GetReadCoin();
  SaveV2Data_OnCloud backup = cloud();
  backup.Coin->set(777777);
  backup.SoldierLv = {5};  // The same sum as before.
  backup.keptText29 = "of another device";
  cloud().restoreFrom(backup);
  // Makes the restored values the ones to return to: the 9 below goes back to 5, not to the
  // earlier 0, 0, 5.
  refreshAllWatchers();
  cloud().SoldierLv = {9};
  Application::frame();

  EXPECT_EQ(heldCoins.getDouble(), 777777);
  EXPECT_THAT(*cloud().SoldierLv, ElementsAre(5));
  // The restore leaves this member of the backup out.
  EXPECT_FALSE(cloud().keptText29);
}

}  // namespace
}  // namespace quarvel

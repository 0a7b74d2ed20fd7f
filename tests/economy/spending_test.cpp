/*
 * Checks what coins and crystals buy, and that a refused purchase takes nothing. The upgrade tests
 * call the upgrade code directly and read levels, prices and previews back from it. The shop tests
 * go through the shop's own buttons by way of one helper that returns the crystals spent, then
 * look at the game for the effect, since an unchanged purse can mean a refusal or a free sale.
 * Reward chests, which are drawn by floor, are tested here too.
 */
#include <gmock/gmock.h>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/shop.h"
#include "economy/upgrades/upgrades.h"
#include "foundation/ids.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"
#include "support/progression_fixture.h"

namespace quarvel {
namespace {

class Upgrades : public GameTest {
 protected:
  void SetUp() override { driver.run("start"); }
  ParameMane& upgrades() { return *driver.scene().mainGame->parameMane; }
  static double coins() { return SaveDatMediator::GetReadCoin().getDouble(); }
};

TEST_F(Upgrades, AreBoughtWhileTheCoinsLast) {
  EXPECT_FALSE(upgrades().LvUps_Hero(100));
  // The first three prices, 3 + 8 + 14 = 25, lift the hero to level 4 and leave 19 coins, one
  // short of the next price of 20. The request for 100 levels thus stops early and still returns
  // true, as something was bought.
  SaveDatMediator::SetCoin(3 + 8 + 14 + 19);
  EXPECT_TRUE(upgrades().LvUps_Hero(100));
  EXPECT_EQ(ParameMane::lvHeroParame.lv, 4);
  EXPECT_FALSE(ParameMane::lvHeroParame.coinDataOnly);
  EXPECT_EQ(upgrades().getSkillParame(kEntryHero)->coinNextCost.getDouble(), 20);

  EXPECT_TRUE(upgrades().soldierBikkuriyouKakunin());
  EXPECT_TRUE(upgrades().LvUps_My(0, 1));
  // The soldier took 15 of the 19 coins left by the hero, and 4 are too few for the check below to
  // report another.
  EXPECT_EQ(coins(), 4);
  EXPECT_FALSE(upgrades().soldierBikkuriyouKakunin());
  EXPECT_EQ(upgrades().GetMinAvailableSoldierID(), 1);
}

TEST_F(Upgrades, ASkillTakesEffectAndRevealsTheNext) {
  // Without coins the call returns -1 and the next skill keeps its name hidden. The purchase
  // further down takes all 1000 coins and reveals that name.
  EXPECT_EQ(upgrades().heroSkillLVUP(kEntrySummon), -1);
  EXPECT_EQ(upgrades().getSkillParame(kEntrySeal)->name, "? ? ? ?");
  SaveDatMediator::SetCoin(1000);
  EXPECT_EQ(upgrades().heroSkillLVUP(kEntrySummon), 1);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(driver.scene().mainGame->myMana->Get合計Hero出現可能数(), 7);
  EXPECT_EQ(upgrades().getSkillParame(kEntrySeal)->name, L::g("モンスター封印"));
  EXPECT_FALSE(ParameMane::skillZyouken(*upgrades().getSkillParame(kEntrySeal)));
}

TEST_F(Upgrades, PricesAndPreviewsFollowTheItems) {
  driver.run("give hero-skill 0 50\ngive soldier 0 50");
  const double price = upgrades().getSkillParame(kEntryHero)->coinNextCost.getDouble();
  // The results are dropped on purpose: if a preview were kept from these calls, it would be out
  // of date once the items arrive, and the comparisons below would show it.
  upgrades().GetHeroLVStatPlusLV1();
  upgrades().GetMyLVStatPlusLV1(0);

  driver.run("give item 21 10\ngive item 2 10");
  EXPECT_NEAR(upgrades().getSkillParame(kEntryHero)->coinNextCost.getDouble(), 0.8 * price, 1);
  EXPECT_GT(upgrades().GetHeroLVStatPlusLV1().atk, upgrades().GetHeroLVStat().atk);
  EXPECT_GT(upgrades().GetMyLVStatPlusLV1(0).atk, upgrades().GetMyLVStat(0).atk);
}

TEST_F(Upgrades, ANewKindsSkillsReachTheOthersAtOnce) {
  driver.run("give soldier 0 10\ngive coins 1e300");
  ASSERT_TRUE(SolSkillDataMana::GetSolSkillData(SoldierID::i02忍者, SolSkillName::秘伝の述＿＿＿)
                  ->AddCurrentSkillLV(1, SaveDatMediator::AddSolSkillType::Aoi));
  // Read after the skill has its level but before its soldier is bought, so that the rise below
  // can come only from the purchase.
  const BigDoubleQOR before = upgrades().GetMyLVStat(0).atk;
  ASSERT_TRUE(upgrades().LvUps_My(SoldierID::i02忍者, 1));
  EXPECT_GT(upgrades().GetMyLVStat(0).atk, before);
}

TEST_F(Upgrades, RewardChestsComeFromFifthFloorsWellBelowTheTop) {
  MainParameMana& hub = *driver.scene().mainGame->mainParaMana;
  // A reference to the saved list, so the checks below see the chests that later calls add.
  auto& chests = *SaveDataOnCloud::GetInst_ValChangeOF().NotGetItemStack;
  for (const int top : {1, 150, 160, 165}) hub.GetBoxRed_SiteiTimes(20, top);
  // Four calls of 20 make 80 chests. Even a top floor of 1 gives 109, so the draw has a lowest
  // floor, and a top of 165 does not yet lift it.
  EXPECT_THAT(chests, testing::AllOf(testing::SizeIs(80), testing::Each(109)));

  hub.GetBoxRed_SiteiTimes(600, 2000);
  // 80 chests are already there and 600 more are asked for, but the list stops at 500. Floors are
  // stored one below a multiple of five, such as 989 for 990.
  EXPECT_EQ(chests.size(), 500u);
  EXPECT_EQ(std::ranges::max(chests), 989);
  for (const int floor : chests) EXPECT_EQ((floor + 1) % 5, 0);
  // Chests that were handed out must not raise this record, although their floors go up to 989.
  EXPECT_LE(DataVIro81Wrapper::アイテム獲得最高階_gei15(), 0);
}

class Shop : public ProgressionTest {
 protected:
  // Opens the shop, buys from it and returns the crystals that it took.
  int spend(const std::string& good) {
    const int before = state("crystals");
    if (!driver.findButton("list.close")) driver.run("press tab.shop\nwait 0.3");
    buy(good);
    driver.wait(0.3);
    // Gives 0 for a refusal and for a free sale alike, so a test that must tell them apart also
    // checks the effect.
    return before - state("crystals").get<int>();
  }

  static std::string fairies(int level) { return fmt::format("{}LV{}", L::g("妖精召喚"), level); }
  static std::string swords(int count) { return fmt::format("{} x{}", L::g("ファイアソード"), count); }
};

TEST_F(Shop, SellsNothingWithoutTheCrystals) {
  // Three crystals are one short of the cheapest good tried here, the skill recovery at 4.
  driver.run("give crystals 3\ngive hero-skill 6 1");
  game()._PlayerSkillMana->SkillRun(0);
  for (const auto& good : {L::g("究極コイン"), fairies(1), fairies(2), L::g("スキル回復"), swords(1), swords(35)}) {
    EXPECT_EQ(spend(good), 0) << good;
  }
  driver.run("expect coins < 100000\nexpect item_levels.46 == 0");
  EXPECT_FALSE(game().myMana->IsDowahuLV1() || game().myMana->IsDowahuLV2());
}

TEST_F(Shop, SellsCoinsAndFairies) {
  driver.run("give crystals 200");
  EXPECT_EQ(spend(L::g("究極コイン")), 10);
  driver.run("expect coins > 100280");

  EXPECT_EQ(spend(fairies(1)), 8);
  EXPECT_TRUE(game().myMana->IsDowahuLV1());
  EXPECT_EQ(spend(fairies(1)), 0) << "while they are still coming";
  driver.run("expect-text " + L::g("使用中です"));

  driver.run("give item 68 5");
  EXPECT_EQ(spend(fairies(2)), 20);
  EXPECT_TRUE(game().myMana->IsDowahuLV2());
  // The refusal after this wait carries another message than the one for fairies still at work, so
  // it comes from the limit of one use in a run.
  driver.wait(31);
  EXPECT_EQ(spend(fairies(2)), 0) << "once in a run";
  driver.run("expect-text " + L::g("これ以上は使用できません。"));

  // The price is read from the shop's data because level 2 cannot be bought twice in this run. It
  // was 20 before and must now be 0.
  SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ItemPlusData = {{{68, 40}}};
  EXPECT_EQ(game().mainParaMana->shopParameMane->getData(ShopParame::ShopParaType::妖精LV2召喚).daiyaCost, 0);
}

TEST_F(Shop, NeverPaysThePlayerForFairies) {
  SaveDataOnCloud::GetInst_ValChangeON().Gaibu_ItemPlusData = {{ItemID::i68小さな羽根, 1000}};
  EXPECT_EQ(spend(fairies(2)), 0);
  // Shows that the sale went through, so the 0 above is a price that stopped at nothing and not a
  // refusal.
  EXPECT_TRUE(game().myMana->IsDowahuLV2());
}

TEST_F(Shop, RecoversASkillThatNeedsIt) {
  driver.run("give crystals 20\ngive hero-skill 6 1\nwait 2");
  // No skill has been used yet, so there is nothing to recover and the sale is refused.
  EXPECT_EQ(spend(L::g("スキル回復")), 0);
  PlayerSkillMana& skills = *game()._PlayerSkillMana;
  skills.SkillRun(0);
  driver.waitUntil([&] { return !skills.IsActiveSkill(); }, "the skill to end", 600);
  EXPECT_EQ(spend(L::g("スキル回復")), 4);
  EXPECT_EQ(skills.GetPossibleRecoveryTimes(), 0);
}

TEST_F(Shop, SellsFireSwordsUpToItsLimit) {
  driver.run("give crystals 1000");
  int owned = 0;
  for (const auto& [count, price] : {std::pair(1, 10), {5, 50}, {12, 110}, {35, 300}}) {
    EXPECT_EQ(spend(swords(count)), price);
    // The running total grows inside this argument: 1, 6, 18, then 53.
    driver.run(fmt::format("expect item_levels.46 == {0}\nexpect-text {1} LV\u00a0{0}\npress item.close",
                           owned += count, L::g("con46name")));
  }
  EXPECT_GT(ParameMane::lvHeroParame.atk, 53 * 52 + 40 * 53);

  // With 9965 here, 35 more would make 10000, and the pack is refused. The purchases above took
  // 470 of the 1000 crystals, so the 300 for this pack are still there and the limit alone
  // decides.
  SaveDatMediator::SetFireSordCheckVal(9965);
  EXPECT_EQ(spend(swords(35)), 0);
  driver.run("expect-text " + L::g("これ以上購入できません。"));
}

}  // namespace
}  // namespace quarvel

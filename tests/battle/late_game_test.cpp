/*
 * Plays a long, crowded battle with everything unlocked, resets the run and plays on, to show that
 * the bookkeeping survives when many effects overlap. The helpers unlock items and skills, call up
 * an army, and advance the fight in short ticks. After each tick, the counters that the game keeps
 * are compared with a fresh count of its units, and the enemy slots with the enemies standing in
 * them.
 */
#include "battle/battle_fixture.h"
#include "economy/hub.h"
#include "economy/items/item_table.h"
#include "economy/reset_report.h"
#include "economy/upgrades/hero_skills.h"
#include "skills/player_skills.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

// Every item, soldier and skill at once, so that warps, revivals, blasts and seals cross one another.
class LateGame : public BattleTest {
 protected:
  void collectEverything() {
    for (const ItemData_DO& item : ItemDataMana::GetItemData_DO_A()) {
      // Without the guild's hat no quest holds the battle up after a reset.
      if (item.itemID == ItemID::i39ギルド帽子) continue;
      // A maximum of 0 means no limit, and 50 levels are given instead. The soldier skills below
      // follow the same rule.
      driver.run(fmt::format("give item {} {}", item.itemID, item.max == 0 ? 50 : item.max));
    }
    for (int kind = 0; kind < kSoldierKinds; ++kind) {
      for (const auto& skill : SolSkillDataMana::GetSolSkillData(kind).skillDatas) {
        EXPECT_TRUE(
            skill.AddCurrentSkillLV(skill.maxLv == 0 ? 50 : skill.maxLv, SaveDatMediator::AddSolSkillType::Aoi));
      }
    }
  }

  // Runs before each of the two fights, so that the second one is as crowded as the first.
  void raiseArmy() {
    for (int kind = 0; kind < kSoldierKinds; ++kind) driver.run(fmt::format("give soldier {} 20", kind));
    for (const int entry :
         {kEntryBerserker, kEntryDoping, kEntryGoldRain, kEntryWarp, kEntryUltimateSummon, kEntryAutoSeal}) {
      driver.run(fmt::format("give hero-skill {} 8", entry));
    }
    for (int skill = 0; skill < 4; ++skill) game()._PlayerSkillMana->SkillRun(skill);
    units().RunDowahuLV1();
    units().RunDowahuLV2();
  }

  // Counts the units in play afresh from the pool, passing over those that are off. Ids from 0 up
  // are soldiers and serve as array indices; heroes and fairies have negative ids and must not
  // reach that array. A unit counted twice or not taken off the books shows up within one tick.
  static void checkCounts() {
    std::array<int, kSoldierKinds> soldiers{};
    int heroes = 0;
    int fairies = 0;
    for (const My* unit : MyManager::poolMyC) {
      if (!unit->isOn) continue;
      if (unit->myID >= 0) ++soldiers[unit->myID];
      heroes += unit->myID == HeroID::im01勇者 || unit->myID == HeroID::im02バーサーカー;
      fairies += unit->myID == HeroID::im09妖精LV1 || unit->myID == HeroID::im10妖精LV2;
    }
    ASSERT_EQ(units().soldierTimesAry, soldiers);
    ASSERT_EQ(units().heroTimes, heroes);
    ASSERT_EQ(units().dowahuTimes, fairies);
  }

  // Enemy objects are reused, so a stale slot would show as another floor's enemy.
  static void checkSlots() {
    for (int index = 0; index < FloorInfo::kCount; ++index) {
      // The range in play includes the lower limit and excludes the upper one.
      const bool inPlay = index >= EnemyFloorManager::ActiveFloorNumMin.GetValue() &&
                          index < EnemyFloorManager::ActiveFloorNumMax.GetValue();
      for (int slot = 0; slot < floor(index).enemyTimes; ++slot) {
        if (!floor(index).enemyObjOn[slot]) continue;
        const Enemy* enemy = floor(index).occupant(slot);
        ASSERT_TRUE(inPlay && enemy && enemy->object().activeInHierarchy()) << "floor index " << index;
        // The id encodes the place: floor index 12 and slot 3 give 123. An enemy reused elsewhere
        // without clearing its old slot would carry another id.
        ASSERT_EQ(enemy->GetEnemyId(), 10 * index + slot);
      }
    }
  }

  void fight(int seconds) {
    // Five ticks of 0.2 s make a second, so 60 s are 300 ticks. A failed ASSERT only leaves the
    // helper it stands in, so the loop asks for fatal failures itself and stops.
    for (int tick = 0; tick < 5 * seconds && !HasFatalFailure(); ++tick) {
      // Read anew each tick, because the top floor rises during the fight and both camera and hero
      // must follow it.
      const float top = EnemyFloorManager::GetFloorY(Counters::bestFloor_bfo0() - 1);
      camera().setLocalY(top);
      units().CreateHero({0, top + 20});
      driver.wait(0.2);
      checkCounts();
      checkSlots();
    }
  }
};

TEST_F(LateGame, KeepsItsCountsAndSlotsInOrderThroughAReset) {
  startAt(30);
  collectEverything();
  raiseArmy();
  fight(60);
  EXPECT_GT(EnemyFloorManager::ActiveFloorNumMin.GetValue(), 30);

  game().mainParaMana->start2GameReset();
  EXPECT_EQ(MainParameMana::errorCheckStr214, kExpectedResetTrace);
  // Any warp or blast left over from the old run would have beaten a boss in this moment and
  // opened a second floor.
  driver.wait(0.1);
  EXPECT_EQ(Counters::bestFloor_bfo0(), 1) << "nothing of the old run strikes on";
  raiseArmy();
  fight(20);
  EXPECT_GT(Counters::bestFloor_bfo0(), 5);
}

}  // namespace
}  // namespace quarvel

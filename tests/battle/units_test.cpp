/*
 * Checks units through their whole life: landing, trading blows, climbing, dying, and coming back
 * from a save. Most tests place units by hand on a floor of the real game, call one action
 * directly and read the result at once, or let the driver pass time where movement or fading is
 * involved. A recurring concern is the unit counters, which must drop exactly once per unit,
 * however it leaves. Enemies get round numbers so that each blow can be followed by hand.
 */
#include "battle/battle_fixture.h"
#include "battle/main_loop.h"
#include "economy/bonus_boxes.h"
#include "economy/items/item_service.h"
#include "engine/render/sprite_renderer.h"

namespace quarvel {
namespace {

class Units : public BattleTest {
 protected:
  // The first enemy of a floor, with round numbers.
  static Enemy& opponent(int floorIndex, double hp, double atk) {
    Enemy& enemy = firstOf(floorIndex);
    // Sets current and maximum health together, so the enemy is at full health each time this is
    // called.
    enemy.hp = enemy.hpm = BigDoubleQOR(hp);
    enemy.atk.set(atk);
    return enemy;
  }
};

TEST_F(Units, AHeroLandsOnTheTappedFloorIfItIsOpen) {
  startAt(5);
  tapWorld({0, 4 * 128 + 100});
  const My& hero = *MyManager::poolMyC.at(0);
  EXPECT_EQ(hero.currentFloorIndex, 4);
  EXPECT_NEAR(hero.object().localPosition().y, 562, 10);
  EXPECT_NEAR(hero.object().localPosition().x, 115, 16);

  // The first point lies on index 5, which is not open yet, and the others just outside the
  // floor's edges at x = 170 and -170. The tap at -169.5 is inside again.
  for (const Vec2 point : {Vec2(0, 5 * 128 + 20), Vec2(170.5f, 532), Vec2(-170.5f, 532)}) tapWorld(point);
  EXPECT_EQ(units().heroTimes, 1);
  tapWorld({-169.5f, 532});
  EXPECT_EQ(units().heroTimes, 2);
}

TEST_F(Units, TradeBlowsAndUseUpShieldsAndLives) {
  startAt(4);
  Enemy& enemy = opponent(3, 1000, 30);
  My& unit = place(0, 3, 50, 7);
  unit.hpMax.set(50);
  unit.mutekidame = 1;
  unit.life = 2;
  // The enemy strikes for 30. The shield takes the first blow, the second leaves 20, the third
  // would kill but costs a life and refills to 50, and the fourth leaves 20 again. The fifth finds
  // no life left.
  for (const double hp : {50, 20, 50, 20}) {
    unit.ActAttack(enemy);
    EXPECT_EQ(unit.hp.getDouble(), hp);
    EXPECT_EQ(unit.animeMode, My::Anime::KnockedBack);
  }
  unit.ActAttack(enemy);
  EXPECT_TRUE(unit.isDead);
  EXPECT_EQ(enemy.hp.getDouble(), 1000 - 5 * 7);
  EXPECT_EQ(units().soldierTimes, 1) << "it counts until it has faded";
  driver.wait(1.5);
  EXPECT_FALSE(unit.isOn);
  EXPECT_EQ(units().soldierTimes, 0);
}

// On the floor, a fallen unit sinks, flattens and darkens, keeping its alpha, until its dying time t reaches 0.7 s. Its
// flattening gives t; its colour, set every 0.08 s, is its own times (1 - t / 0.6) in red, green and blue.
TEST_F(Units, AFallenOneDarkensAsItSinksAndFlattens) {
  startAt(4);
  Enemy& enemy = opponent(3, 1e30, 1e9);
  My& unit = place(0, 3, 1);
  unit.baseColor = {0.9f, 0.6f, 0.3f, 1};
  unit.spriteRenderer->color = unit.baseColor.withAlpha(0.8f);
  unit.ActAttack(enemy);
  ASSERT_TRUE(unit.isDead);

  Color last = unit.spriteRenderer->color;
  int refreshes = 0;
  float lowest = unit.object().localPosition().y;
  for (int frame = 0; unit.isOn && frame < 300; ++frame) {
    driver.wait(1 / 60.0f);
    if (!unit.isOn) break;
    const Color& colour = unit.spriteRenderer->color;
    EXPECT_EQ(colour.a, 0.8f);
    // The height shrinks as 0.8 - t / 1.4 of the base size, solved here for t. At half size t is
    // 1.4 * 0.3 = 0.42 s, the light is 1 - 0.7 = 0.3, and a red of 0.9 has become 0.27.
    const float dyingTime = 1.4f * (0.8f - unit.object().localScale().y / unit.baseSize);
    // The colour changes less often than the size, so the two agree only in the frame of a
    // refresh. Comparing in other frames would fail.
    if (colour != last) {
      ++refreshes;
      const float light = 1 - dyingTime / 0.6f;
      EXPECT_NEAR(colour.r, 0.9f * light, 1e-4) << dyingTime;
      EXPECT_NEAR(colour.g, 0.6f * light, 1e-4) << dyingTime;
      EXPECT_NEAR(colour.b, 0.3f * light, 1e-4) << dyingTime;
      last = colour;
    }
    if (refreshes > 0) {
      EXPECT_LE(unit.object().localPosition().y, lowest) << "it sinks";
    }
    lowest = std::min(lowest, unit.object().localPosition().y);
  }
  EXPECT_FALSE(unit.isOn);
  EXPECT_GE(refreshes, 6);
  EXPECT_LT(last.g, 0.6f * 0.15f) << "it was nearly black when it was taken away";
}

TEST_F(Units, DamageBonusesLeaveTheAttackAlone) {
  startAt(4);
  My& demon = place(HeroID::im03魔人, 3, 1e30, 10);
  const auto hit = [&] {
    // The enemy is restored before each blow, so the return value is the damage of that blow
    // alone.
    Enemy& enemy = opponent(3, 1000, 1);
    demon.ActAttack(enemy);
    return 1000 - enemy.hp.getDouble();
  };
  MyManager::item61MazinnoTi = 0.25;
  // A quarter of the enemy's 1000 health, far more than the demon's attack of 10.
  EXPECT_EQ(hit(), 250);
  BoxRedExtraBonusMana::time = 1;
  KakeraParameMane::item63_GetBoxRedExtra_ATK = 2;
  EXPECT_EQ(hit(), 20) << "the chest bonus replaces the demon's blood";
  MyManager::myFloor_変身プリセンスナイト.insert(3);
  // The floor's entry in this set triples the blow: 10 * 2 * 3 = 60. The bonuses are applied to
  // the blow, so the unit's own attack still reads 10 afterwards.
  EXPECT_EQ(hit(), 60);
  EXPECT_EQ(demon.atk.getDouble(), 10);

  bossOf(3).hp = bossOf(3).hpm = BigDoubleQOR(100);
  demon.allAttackKakuritu = 1;
  hit();
  // The strike on all others deals the plain attack of 10, without the bonuses that apply to the
  // main target.
  EXPECT_EQ(bossOf(3).hp.getDouble(), 90);
}

TEST_F(Units, AWarGodDiesOnceAndGoesNowhere) {
  startAt(4);
  // Gives a warp somewhere to go, and is the one soldier that must remain in the count.
  place(0, 2);
  // With an attack of 5, the war god dies against an enemy that survives in the first round, and
  // together with its enemy in the second.
  for (const double enemyHp : {1000, 1}) {
    My& warGod = place(SoldierID::i30魔闘士, 0, 1, 5);
    warGod.is変身_魔闘士戦神 = true;
    warGod.itemWarpOnEnemyKakuritu = 1;
    warGod.ActAttack(opponent(0, enemyHp, 10));
    // The unit has already gone down in the fight; removing it again must not lower the counters a
    // second time.
    warGod.DeleteUnit();
    EXPECT_FALSE(warGod.isOn);
    EXPECT_EQ(warGod.currentFloorIndex, 0);
    EXPECT_EQ(units().soldierTimes, 1);
    EXPECT_EQ(units().soldierTimesAry[SoldierID::i30魔闘士], 0);
  }

  // For contrast, an ordinary soldier who dies while felling his enemy does warp, from index 1 to
  // 2.
  My& dying = place(0, 1, 1, 5);
  dying.itemWarpOnEnemyKakuritu = 1;
  dying.ActAttack(opponent(1, 1, 10));
  EXPECT_TRUE(dying.isDead);
  EXPECT_EQ(dying.currentFloorIndex, 2);
}

TEST_F(Units, DoNotPassAnUnbeatenBoss) {
  startAt(4);
  My& unit = place(0, 3);
  // Puts the unit at the far end of the floor, where it takes to the stairs. The boss still lives,
  // so there is no way up and the unit disappears.
  unit.object().setLocalX(128);
  driver.wait(0.2);
  EXPECT_TRUE(unit.isKaidan);
  driver.wait(3);
  EXPECT_FALSE(unit.isOn);
  EXPECT_EQ(units().soldierTimes, 0);

  place(0, 4);
  EXPECT_EQ(units().soldierTimes, 0);
}

TEST_F(Units, SpeedIsSoftlyLimitedAndDopingEndsAtOnce) {
  startAt(1);
  My& unit = place(0, 0);
  // Up to 500 the base speed passes unchanged. Above that the gain shrinks, and 5000 ends at 620.
  for (const auto& [base, speed] : {std::pair{500.0f, 500.0f}, {600, 571.18f}, {1000, 616.14f}, {5000, 620}}) {
    unit.tempSpeed = base;
    unit.SetSpeed();
    EXPECT_NEAR(unit.currentSpeed, speed, 0.01);
  }
  unit.tempSpeed = 100;
  units().skillDopingOn(1, 1.5f);
  EXPECT_EQ(unit.currentSpeed, 150);
  units().skillDopingOff();
  EXPECT_EQ(unit.currentSpeed, 100);
}

TEST_F(Units, StillLandAfterMonthsOfRunning) {
  startAt(1);
  // About 116 days in seconds. A 32-bit float of this size holds only whole numbers, so a jump of
  // 0.4 s timed with one would lose its steps.
  UpdateMana::TimeSUM = 1e7;
  My& unit = place(0, 0);
  unit.SetJump(-20, 30, 0.4f);
  driver.wait(0.2);
  EXPECT_GT(unit.object().localPosition().y, 20);
  driver.wait(0.3);
  EXPECT_FALSE(unit.jumpON);
}

TEST_F(Units, AStuckOneIsRemoved) {
  startAt(1);
  My& unit = place(0, 0);
  // No warp is under way that would clear the flag, so the unit stays stuck. It is still there
  // after 9 s and gone after 11 s.
  unit.isSkillWarping_SolSkillFlag = true;
  driver.wait(9);
  EXPECT_TRUE(unit.isOn);
  driver.wait(2);
  EXPECT_FALSE(unit.isOn);
}

TEST_F(Units, SoldiersLeaveRoomForHeroes) {
  startAt(1);
  // CreateSoldier returns null once the kind is full, which ends the loop at 175. Filling the
  // other kinds as well then runs into the common limit of 3450, which still leaves room for a
  // hero.
  while (units().CreateSoldier(0)) {
  }
  EXPECT_EQ(units().soldierTimes, 175);
  for (int id = 1; id < kSoldierKinds; ++id) {
    while (units().CreateSoldier(id)) {
    }
  }
  EXPECT_EQ(units().soldierTimes, 3450);
  units().CreateHero({0, 20});
  EXPECT_EQ(units().heroTimes, 1);
}

TEST_F(Units, AKindThatIsHeldBackStaysHomeAndIsSaved) {
  startAt(1);
  driver.run("give soldier 0 1");
  // Cleared first, so that the next check proves that the switch itself marked the data for
  // saving.
  SaveDataNoCloud::mana().sub.isSaveOK = false;
  MyManager::KirikaeStopSol(0);
  EXPECT_TRUE(SaveDataNoCloud::mana().sub.isSaveOK);
  // IsStopSol returns false while the kind is held back.
  EXPECT_FALSE(MyManager::IsStopSol(0));
  driver.run("wait 10\nexpect soldiers == 0");
  MyManager::KirikaeStopSol(0);
  driver.run("wait-for 6 soldiers == 1");
}

TEST_F(Units, GreatFairiesComeForHalfAMinuteOnceARun) {
  startAt(1);
  units().RunDowahuLV2();
  driver.wait(1);
  EXPECT_GT(units().dowahuTimes, 5);
  EXPECT_EQ(MyManager::poolMyC[0]->atk.getDouble(), MyManager::getLvMyHeroParame().atk.getDouble() * 6 + 1000);
  // With the second above, 30.1 s have passed and the fairies' time is over. Calling them again in
  // the same run has no effect.
  driver.wait(29.1);
  units().RunDowahuLV2();
  EXPECT_FALSE(units().IsDowahuLV2());
}

TEST_F(Units, QueriesFindTheFrontAndWhatLiesAhead) {
  startAt(4);
  My& behind = place(1, 3);
  My& ahead = place(2, 3);
  My& hero = place(HeroID::im01勇者, 3);
  // Floor 2 runs the other way, so -125 is its far end. Even so, this unit must not count as the
  // front, because it stands a floor lower.
  place(1, 2).object().setLocalX(-125);
  ahead.object().setLocalX(10);
  hero.object().setLocalX(100);
  EXPECT_EQ(MyManager::Get先頭兵士Unit(), &ahead);
  EXPECT_EQ(MyManager::Get先頭Unit(3), &hero);
  // The second argument restricts the search to one id, here that of the unit behind.
  EXPECT_EQ(MyManager::Get先頭Unit(3, 1), &behind);
  EXPECT_EQ(behind.Get次攻撃予定の敵(), &firstOf(3));
  EXPECT_EQ(ahead.Get次攻撃予定の敵(), &bossOf(3));
  // At 100 the hero has already passed the boss at 90, so nothing on this floor lies ahead of him.
  EXPECT_EQ(hero.Get次攻撃予定の敵(), nullptr);
  EXPECT_EQ(MyManager::Get階段登った直後の攻撃可能なEnemy(4, &firstOf(3)), &bossOf(3));
}

TEST_F(Units, OnlyAShareOfALargeArmyIsStored) {
  startAt(1);
  for (const auto& [army, stored] : {std::pair{600, 250}, {200, 180}, {120, 114}, {80, 80}}) {
    for (My* unit : MyManager::poolMyC) unit->DeleteUnit();
    for (int i = 0; i < army; ++i) place(i % kSoldierKinds, 0);
    units().SaveHeroSoldierUnitPos();
    const auto& entries = *device().myUnitDataList;
    EXPECT_EQ(entries.size(), 250u);
    // The list has 250 places whatever the army's size, and unused ones hold NonID, so the stored
    // units are what remains of 250.
    EXPECT_EQ(250 - std::ranges::count(entries, MyUnitData::NonID, &MyUnitData::id), stored);
  }
}

class StoredUnits : public BattleTest {
 protected:
  void store() {
    driver.run("reach 10");
    const auto unit = [](int id, int floor) { return MyUnitData{id, 7e15, 20, 36, 3, 0, 1, -1000, floor}; };
    // Only 5 on floor index 3 and -1 on index 5 can return with ten floors open. The others have
    // an impossible id or floor. NonID ends the list, so the 6 behind it is not read although it
    // would fit.
    device().myUnitDataList = {
        unit(32, 3), unit(-4, 50), unit(0, -1), unit(0, 2500), unit(5, 3), unit(-1, 5), unit(MyUnitData::NonID, 0),
        unit(6, 3)};
    // The list counts only for the run it was stored in, so its reset count has to match the
    // current one.
    device().CheckResetCount = Counters::resetTimes_pto7();
  }
};

TEST_F(StoredUnits, ComeBackUnlessTheyAreImpossible) {
  store();
  startAt(10);
  driver.run("expect soldiers == 1\nexpect heroes == 1\nexpect best_floor == 10");
  const My& soldier = *MyManager::poolMyC.at(0);
  EXPECT_EQ(soldier.myID, 5);
  EXPECT_EQ(soldier.hp.sumKETA, 36);
  EXPECT_EQ(soldier.atk.getDouble(), 3);
}

TEST_F(StoredUnits, OfAnotherRunStayAway) {
  store();
  ++device().CheckResetCount;
  startAt(10);
  driver.run("expect soldiers == 0");
}

TEST_F(StoredUnits, OfLongAgoStayAway) {
  store();
  // Moves the play time on after the units were stored, which makes them too old to return.
  Counters::playTime_pto4(362);
  startAt(10);
  driver.run("expect soldiers == 0");
}

}  // namespace
}  // namespace quarvel

#pragma once

#include "battle/battle_fixture.h"
#include "battle/camera/sky.h"
#include "engine/frame_time.h"
#include "skills/effects/skill_effects.h"
#include "skills/skill_table.h"

namespace quarvel {

// A battle of twelve floors in which nothing happens by itself: soldiers are held back, and enemies neither hurt nor
// die.
class SkillTest : public BattleTest {
 public:
  static constexpr int kTop = 11;
  static constexpr int kArena = 10;  // a floor in view

  using BattleTest::driver;
  using BattleTest::enemies;
  using BattleTest::firstOf;
  using BattleTest::game;
  using BattleTest::kill;

  static const SolSkillDataMana::SkillData& skill(int kind, SolSkillName name) {
    return *SolSkillDataMana::GetSolSkillData(kind, name);
  }
  // At the maximum unless a level is given.
  static void learn(int kind, SolSkillName name, int level = 10'000) {
    EXPECT_TRUE(skill(kind, name).AddCurrentSkillLV(level, SaveDatMediator::AddSolSkillType::Aoi));
  }
  // A unit at full health.
  static My& place(int id, int floorIndex, double hp = 1e30, double atk = 1) {
    My& unit = BattleTest::place(id, floorIndex, hp, atk);
    unit.hpMax = unit.hp;
    return unit;
  }
  static double attackOf(int kind) { return MyManager::GetSolParame(kind).atk.getDouble(); }
  static void fixRandom(double value) {
    GameCamera::inst->backAnime_Thread->setEnabled(false);  // it draws until it gets a different cloud
    Random::setSource([value] { return value; });
  }

  void unlock(int kind) {
    if (MyManager::IsStopSol(kind)) MyManager::KirikaeStopSol(kind);
    driver.run(fmt::format("give soldier {} 1", kind));
  }

  template <class Visit>
  static void forEachEnemy(Visit visit) {
    for (int index = 0; index <= kTop; ++index) {
      for (const Ref<Enemy>& enemy : floor(index).enemyObjC) {
        if (enemy) visit(*enemy);
      }
    }
  }

  static void setEnemies(double hp, double atk) {
    forEachEnemy([=](Enemy& enemy) {
      enemy.hp = enemy.hpm = BigDoubleQOR(hp);
      enemy.atk = BigDoubleQOR(atk);
    });
  }

  // Runs a frame, and gives the hit points that each wounded enemy lost in it. They are healed again.
  std::vector<double> frameWounds() {
    driver.frame();
    std::vector<double> wounds;
    forEachEnemy([&](Enemy& enemy) {
      if (enemy.hp < enemy.hpm) wounds.push_back(enemy.hpm.getDouble() - enemy.hp.getDouble());
      enemy.hp = enemy.hpm;
    });
    return wounds;
  }

  // All wounds of that many seconds, in order.
  std::vector<double> woundsWithin(double seconds) {
    std::vector<double> all;
    for (const double end = Time::time() + seconds; Time::time() < end;) {
      for (const double wound : frameWounds()) all.push_back(wound);
    }
    return all;
  }

  static std::vector<My*> liveUnits() {
    std::vector<My*> live;
    std::ranges::copy_if(MyManager::poolMyC, std::back_inserter(live), &My::isAlive);
    return live;
  }

  static void clearUnits() {
    for (My* unit : MyManager::poolMyC) unit->DeleteUnit();
  }

  // The number of effects of one template that are running.
  static int shown(std::string_view name) { return countShown(game().object(), name); }

  static void runOutCooldowns() {
    using M = SoldierSkillMana;
    for (float* timer : {&M::Time_黒魔術師_前線送り, &M::Time_シスター_ヒール, &M::Time_聖女_エキストラヒール,
                         &M::Time_錬金術士_人形生物, &M::Time_聖女_蘇生, &M::Time_黒錬金術士_未完成のエリクサー,
                         &M::Time_黒錬金術士_禁呪複製, &M::Time_魔法使い_ファイアー, &M::Time_赤魔導士_メテオ,
                         &M::Time_赤魔導士_古代メテオ, &M::Time_天女_雷, &M::Time_ドラゴンナイト_ドラゴンバースト,
                         &M::Time_白銀の騎士_天命}) {
      *timer = 1000;
    }
  }

 protected:
  void SetUp() override { startAt(kTop + 1); }

 private:
  static int countShown(const GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return 0;
    int count = object.name() == name && object.get<EasyPoolObjExt>() ? 1 : 0;
    for (const auto& child : object.children()) count += countShown(*child, name);
    return count;
  }
};

}  // namespace quarvel

/*
 * Drives the pool of units and keeps count of them. Each update first moves the units in use; once
 * the game has started and its delay has run out, it also spawns, summons and fires the timed
 * skills. A new unit takes a slot from GetPoolMyUnitObj and goes through CommonReInitAndTimesUpd,
 * which counts it and begins its life; when that life ends, My::DeleteUnit calls back to lower the
 * same count. Item values are copied into members by updateItem, and ManaCollider2 gathers what
 * units need to know about their floors.
 */
#include "battle/units/unit_manager.h"

#include "battle/damage_meter.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_tools.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/quests/quest_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/system/log.h"
#include "online/ranking/floor_times.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/hud/hud.h"
#include "screens/lists/soldier_list.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr float kFreshSpawnTimer = 0.01f;

// By index, since a visit may add a unit to the pool.
template <class Visit>
void forEachUnitInUse(Visit visit) {
  // The size is read again each round, so units added during the pass are visited too. `unit`
  // refers to the object and not to the vector's entry, so it stays valid when the vector grows.
  for (std::size_t slot = 0; slot < MyManager::poolMyC.size(); ++slot) {
    My& unit = *MyManager::poolMyC[slot];
    if (unit.isOn) visit(unit);
  }
}

}  // namespace

void MyManager::awake() {
  publish(this);
  timeMy.fill(kFreshSpawnTimer);
  poolMyC.reserve(Max);
  myObjLayer = &object().addChild("MyUnitObjs");
}

void MyManager::onDestroy() {
  withdraw();
  // The pool is static and outlives this manager, so the pointers must be dropped here.
  poolMyC.clear();
}

void MyManager::gameStart() { startDelay = kStartDelay; }

void MyManager::gameReset() {
  std::string& trace = MainParameMana::errorCheckStr214;
  trace += "a";
  delayMakeHeisi.clear();
  // GameReset leaves the counts alone; they are all set to zero together further down.
  forEachUnitInUse([](My& unit) { unit.GameReset(); });
  SaveDataNoCloud::GetInst_ValChangeON().myUnitDataList.reset();

  trace += "b";
  // Must be read before the best floor goes back to 1. If 120 was reached and the record is 95,
  // the record becomes 120; if only 80 was reached, it stays 95.
  const int reached = Counters::bestFloor_bfo0();
  if (Counters::bestFloorSum_gei6() < reached) Counters::bestFloorSum_gei6(reached);
  Counters::bestFloor_bfo0(1);
  QORLog::Game(
      fmt::format("[ゲームリセット情報]  BestFloor:{}→1 累計最高階:{}", reached, Counters::bestFloorSum_gei6()));

  soldierTimesAry.fill(0);
  timeMy.fill(kFreshSpawnTimer);
  heroTimes = mazinTimes = dowahuTimes = soldierTimes = 0;
  listSoldierContentManeC->myTimeUpdate(timeMy, myTimeMax);
  showSoldierCount();
  ReSetUiHero出現可能数();
  trace += "c";
}

void MyManager::UPD() {
  if (mainC->pouse) return;
  const float dt = Time::deltaTime();
  forEachUnitInUse([dt](My& unit) { unit.UPD(dt); });
  DamageAveMana::UPD(dt);
  // Units already move and the damage meter runs before the game has started. Everything below
  // waits for the start.
  if (!mainC->gameStartOn || mainC->kuestMana->kuestuStartMati) return;

  showBestFloor();
  if (startDelay > 0) {
    startDelay -= dt;
    // Runs once, in the update in which the delay runs out. Spawning begins with the update after
    // it.
    if (startDelay <= 0) restoreUnits();
    return;
  }
  spawnSoldiers(dt);
  spawnDelayedSoldiers(dt);
  summonWhileHeld(dt);
  summonFairies(dt);
  fireTimedSkills();
}

void MyManager::fixedUpdate() {
  if (!mainC->pouse) forEachUnitInUse([](My& unit) { unit.FUPD(); });
}

void MyManager::ManaCollider2() {
  // Counts and sets are rebuilt from nothing on each call, so a unit that has left a floor needs
  // no clearing up. ActAttack reads the princess knight's set for its multiplier.
  for (FloorInfo& floor : FloorMana::FloorInfos) floor.myTiems = 0;
  myFloor_炎の魔道士_獄炎強化済み.clear();
  myFloor_変身プリセンスナイト.clear();
  const bool hellfire =
      SolSkillDataMana::GetSolSkillData(SoldierID::i22炎の魔導師, SolSkillName::獄炎＿＿＿＿＿)->GetCurrentSkillLV() >
      0;

  forEachUnitInUse([hellfire](const My& unit) {
    // A unit on the stairs belongs to no floor yet, so it neither counts nor lends its power to
    // one.
    if (unit.isDead || unit.isKaidan) return;
    const int floor = unit.currentFloorIndex;
    ++FloorMana::FloorInfos[floor].myTiems;
    if (hellfire && unit.myID == SoldierID::i22炎の魔導師) myFloor_炎の魔道士_獄炎強化済み.insert(floor);
    if (unit.is変身_姫騎士真の姿) myFloor_変身プリセンスナイト.insert(floor);
  });
}

// Reuses the lowest free slot and makes a new object only while there are fewer than `max`;
// otherwise the result is null. A caller with a lower `max` sees only the first slots: with 80
// made and a `max` of 50, the last 30 are not offered. The slot stays free until ReInit, so a
// second call before that returns the same unit.
My* MyManager::GetPoolMyUnitObj(int max) {
  const int made = static_cast<int>(poolMyC.size());
  for (int slot = 0; slot < std::min(max, made); ++slot) {
    if (!poolMyC[slot]->isOn) return poolMyC[slot];
  }
  return made < max ? poolMyC.emplace_back(&PMyC.instantiate(*myObjLayer)) : nullptr;
}

void MyManager::CommonReInitAndTimesUpd(int id, My& c, int floor, Vec2 pos, CreateReason createReason) {
  const std::optional<My::UnitType> type = MyTool::typeOf(id);
  if (!type) {
    logError(fmt::format("不明のID:{}", id));  // "unknown id"
    return;
  }
  // Counted first, because a unit that may not stand on its floor leaves again at once.
  count(id, 1);
  // Demons are left out by count(). This total only rises with each one, and it stops short of the
  // largest int so that it can't overflow.
  if (id == HeroID::im03魔人 && mazinTimes < std::numeric_limits<int>::max() - Max) ++mazinTimes;
  c.ReInit(pos, floor, id >= 0 ? GetSolParame(id) : getLvMyHeroParame(), *type, createReason);
}

void MyManager::CommonReInitAndTimesUpd(My::UnitType unitType, My& c, int floor, Vec2 pos, CreateReason createReason) {
  // The type alone doesn't tell which soldier is meant, so soldiers must come through the overload
  // that takes an id.
  if (unitType == My::UnitType::兵士) {
    logError("エラー 関数間違い 勇者専用関数2");  // "wrong function: for heroes only"
    return;
  }
  CommonReInitAndTimesUpd(MyTool::GetID(getLvMyHeroParame(), unitType), c, floor, pos, createReason);
}

void MyManager::DeleteUnit(int id) {
  if (MyTool::typeOf(id)) {
    count(id, -1);
  } else {
    logError(fmt::format("エラー5812271 不明のID:{}", id));
  }
}

// Negative ids are the hero's kinds. Fairies are shown together with the soldiers, demons have no
// running count, and the rest share the hero count.
void MyManager::count(int id, int change) {
  if (id >= 0) {
    soldierTimesAry[id] += change;
    soldierTimes += change;
    showSoldierCount();
  } else if (id == HeroID::im09妖精LV1 || id == HeroID::im10妖精LV2) {
    dowahuTimes += change;
    showSoldierCount();
  } else if (id != HeroID::im03魔人) {
    heroTimes += change;
    ReSetUiHero出現可能数();
  }
}

void MyManager::showBestFloor() {
  const int best = Counters::bestFloor_bfo0();
  // Does the work below only when the best floor has changed, which includes its return to 1 after
  // a reset.
  if (std::exchange(tempBestFloor, best) == best) return;
  mainC->mainGameUIC->setBestFloor(best);
  FloorTimeRankMana::UPDBestFloor(best);
}

void MyManager::showSoldierCount() { mainC->mainGameUIC->setSoldierTimes(soldierTimes + dowahuTimes); }

void MyManager::ReSetUiHero出現可能数() { mainC->mainGameUIC->setHeroTimes(heroTimes, Get合計Hero出現可能数()); }

void MyManager::Set勇者スキルの勇者出現可能数(int t) {
  勇者スキルの勇者出現可能数 = t;
  ReSetUiHero出現可能数();
}

int MyManager::Get合計Hero出現可能数() const {
  // The skill's extra heroes count only while it is on: 3 + 5 + 10 makes 18 during the skill and 8
  // after it.
  return 勇者スキルの勇者出現可能数 + item33DouziSyoukan + (skillHeroMutekiOn ? skillHeroMutekiZoukaDouzisyoukansu : 0);
}

int MyManager::getHeroBsakaMazinNum() const {
  // The demon's chance outranks the berserker's when both are set.
  if (mazinKakuritu != 0) return 2;
  return berserkerKakuritu != 0 ? 1 : 0;
}

dataMyPrame& MyManager::getLvMyHeroParame() { return ParameMane::lvHeroParame; }

// at() throws for an id that has no entry.
dataMyPrame& MyManager::GetSolParame(int id) { return ParameMane::lvMyParame.at(id); }

void MyManager::UpdateSolPrameStat(int id) {
  const dataMyPrame& kind = GetSolParame(id);
  myTimeMax[id] = kind.addTime;
  // The first soldier of a kind that was just unlocked comes soon.
  if (kind.lv == 1) timeMy[id] = 0.82f * myTimeMax[id] - Random::range(0.0f, 1.6f);
}

void MyManager::updateItem() {
  const auto value = KakeraParameMane::GetPara1;
  // Item values are percentages: 25 becomes 0.25, used as it is for a chance or as 1.25 for a
  // multiplier. The members are copies, so this has to run again before a changed item counts.
  const auto share = [&](int item) { return value(item) * 0.01; };
  item6KaitanSpeed = static_cast<float>(1 + share(ItemID::i06レイピア＿));
  item7BaersakaNouryoku = 1 + share(ItemID::i07ハルバード);
  item33DouziSyoukan = counterToInt(value(ItemID::i33召喚の書＿));
  mazinKakuritu = static_cast<float>(share(ItemID::i40ミョルニル));
  item41MazinMukouDame = counterToInt(value(ItemID::i41ダークナイトアーマー));
  item42Wapu = static_cast<float>(share(ItemID::i42ゲート＿＿));
  item43WapuMazin = static_cast<float>(share(ItemID::i43ダークゲート));
  item45MazinSpeed = static_cast<float>(value(ItemID::i45ダークブーツ));
  item51BlackDopeing = static_cast<float>(share(ItemID::i51ブラックドーピングエキス));
  item52allAttackMazin = static_cast<float>(share(ItemID::i52悪魔の目＿));
  item53YuusyanoTe = share(ItemID::i53勇者の手＿);
  item59RYousangataGeiborugu = share(ItemID::i59量産型ゲイボルグ);
  item60MazinnoKamen = static_cast<float>(share(ItemID::i60悪魔の仮面));
  item61MazinnoTi = share(ItemID::i61悪魔の血＿);
  Item67SenkouNoOrb = value(ItemID::i67閃光のオーブ);
}

void MyManager::KirikaeStopSol(int id) {
  std::vector<bool>& stopped = *SaveDataNoCloud::GetInst_ValChangeON().IsStopSyutugekiSolList;
  // Grows the list with false entries up to this id: with 3 entries and id 5 it gets 6, and the
  // flip then sets the last one.
  if (std::ssize(stopped) <= id) stopped.resize(id + 1);
  stopped[id].flip();
}

bool MyManager::IsStopSol(int id) {
  const std::vector<bool>& stopped = *SaveDataNoCloud::GetInst_ValChangeOF().IsStopSyutugekiSolList;
  // True while the kind's flag is unset. An id past the end of the list counts as unset, just like
  // the entries that KirikaeStopSol adds.
  return id >= std::ssize(stopped) || !stopped[id];
}

void MyManager::skillDopingOn(float addTimeFactor, float speedFactor) {
  skillDopingAddTimeBairitu = addTimeFactor;
  skillDopingSpeedBairitu = speedFactor;
  skillDoping = true;
  // Tells the units that are in use at this moment; the members above keep the factors.
  forEachUnitInUse([speedFactor](My& unit) { unit.skillDopingOn(speedFactor); });
}

void MyManager::skillDopingOff() {
  skillDoping = false;
  forEachUnitInUse([](My& unit) { unit.skillDopingOff(); });
}

void MyManager::skillWapuOnFunc(float chance) {
  skillWapuKakuritu = chance;
  skillWapu = true;
}

void MyManager::skillHeroMutekiOnFunc(int extraHeroes, float interval) {
  skillHeroMutekiZoukaDouzisyoukansu = extraHeroes;
  skillHeroMutekiItibyouSyoukansu = interval;
  skillHeroMutekiOn = true;
}

}  // namespace quarvel

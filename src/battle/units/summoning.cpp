// Where and when units come into the battle.

#include "app/audio/sound_effects.h"
#include "battle/camera/game_camera.h"
#include "battle/effects/effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/items/item_service.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "screens/hud/hud.h"
#include "screens/lists/soldier_list.h"

namespace quarvel {
namespace {

constexpr float kSpawnTickSeconds = 0.075f;
constexpr float kSecondSoldierDelay = 0.15f;
// Counted per soldier kind in CreateSoldier; CreateSoldier_SolSkill does not check it.
constexpr int kMostOfOneKind = 175;
constexpr float kEntranceX = 350;  // outside the view, right of the ground floor
constexpr float kFloorStartX = 115;
constexpr float kHeldSummonHalfWidth = 210;

constexpr double kWarpHpFactor = 8;
constexpr double kWarpAttackFactor = 1.5;

int bestFloor() { return DataVIro81Wrapper::bestFloor_bfo0(); }

bool isReachable(int floor) { return floor >= 0 && floor <= bestFloor() && floor < FloorInfo::kCount - 1; }

// The cast cuts toward zero, so heights from just above -128 up to 0 also give floor 0; the
// callers that handle taps check first that y is positive.
int floorAt(float y) { return static_cast<int>(y / kFloorHeight); }

// The side at which units begin a floor: 1 right, -1 left.
float startSide(int floor) { return static_cast<float>(-walkDirection(floor)); }

// Lifts can be negative; one unit above the ground is the lowest start.
float justAbove(int floor, float y) { return std::max(y, EnemyFloorManager::GetFloorY(floor) + 1); }

float fairyLift() {
  const float draw = Random::value();
  if (draw < 0.25f) return Random::range(15.0f, 18.0f);
  return draw < 0.5f ? Random::range(9.0f, 12.0f) : Random::range(3.0f, 5.0f);
}

float greatFairyLift() {
  const float draw = Random::value();
  if (draw < 0.1f) return Random::range(18.0f, 21.0f);
  if (draw < 0.15f) return Random::range(9.0f, 12.0f);
  return draw < 0.65f ? Random::range(-4.0f, 6.0f) : -1;
}

// Part of the way from the wall to the floor's first enemy.
float greatFairyX(int floor) {
  const float wall = kWallX * startSide(floor);
  const float enemy = std::clamp(startSide(floor) * 15 + EnemyFloorManager::getEnemyFirstPos(floor).x, -kWallX, kWallX);
  const float draw = Random::value();
  // The share is how far the fairy leaves the wall toward a drawn point: with the wall at 132, a
  // drawn point of 32 and a share of 0.4, x is 0.4 * 32 + 0.6 * 132 = 92.
  const float share = draw < 0.25f ? 0.036f : draw < 0.45f ? 0.4f : draw < 0.65f ? 0.48f : 0.18f;
  return share * Random::range(0.9f * wall + 0.1f * enemy, enemy) + wall * (1 - share);
}

}  // namespace

My* MyManager::summon(int id, int floor, Vec2 pos, CreateReason createReason, int slots) {
  My* unit = GetPoolMyUnitObj(slots);
  if (!unit) return nullptr;
  CommonReInitAndTimesUpd(id, *unit, floor, pos, createReason);
  if (skillDoping) unit->skillDopingOn(skillDopingSpeedBairitu);
  return unit;
}

void MyManager::spawnSoldiers(float dt) {
  // This clock runs at the boost's factor, while addMaxLimitTime keeps real time and sets the
  // ticks; at a factor of 2, a tick of 0.08 s brings a kind 0.16 s.
  addTime += dt * (skillDoping ? skillDopingAddTimeBairitu : 1);
  addMaxLimitTime += dt;
  if (addMaxLimitTime < kSpawnTickSeconds) return;

  SolSyutugekiOffTimes = 0;
  for (int id = 0; id < kSoldierKinds; ++id) {
    if (GetSolParame(id).lv <= 0 || !IsStopSol(id)) continue;
    ++SolSyutugekiOffTimes;
    timeMy[id] += addTime;
    // The time is replaced below, not reduced, so a long frame yields one soldier of a kind
    // instead of a burst.
    if (timeMy[id] <= myTimeMax[id]) continue;

    // A random head start keeps the kinds from falling into step.
    timeMy[id] = Random::value() < item51BlackDopeing ? myTimeMax[id] * 0.3f
                                                      : Random::range(0.0f, std::min(0.075f * myTimeMax[id], 0.5f));
    CreateSoldier(id);
    if (item59RYousangataGeiborugu > Random::value()) {
      delayMakeHeisi.push_back(id);
      // Kinds queued while the wait already runs join it and come out together with the first.
      if (delayMakeTimer < 0) delayMakeTimer = kSecondSoldierDelay;
    }
  }
  listSoldierContentManeC->myTimeUpdate(timeMy, myTimeMax);
  addMaxLimitTime = addTime = 0;
}

void MyManager::spawnDelayedSoldiers(float dt) {
  if (delayMakeTimer <= 0) return;
  delayMakeTimer -= dt;
  if (delayMakeTimer > 0) return;
  delayMakeTimer = -1;
  // CreateSoldier itself adds nothing to this list, so the loop is not disturbed and a second
  // soldier brings no third.
  for (const int id : delayMakeHeisi) CreateSoldier(id);
  delayMakeHeisi.clear();
}

Vec2 MyManager::warpIn(int floor) {
  const Vec2 ground(startSide(floor) * (kFloorStartX + Random::range(-19.5f, 19.5f)),
                    EnemyFloorManager::GetFloorY(floor));
  mainC->effectC->OnWapu(ground);
  return {ground.x, ground.y + Random::range(10.0f, 40.0f)};
}

My* MyManager::CreateSoldier(int id) {
  const bool toTheTop = skillWapu && skillWapuKakuritu > Random::value();
  // Warped soldiers start one floor below the best; others start on the lowest active floor and
  // come in from outside the view when that is the ground floor.
  const int floor = toTheTop ? bestFloor() - 1 : EnemyFloorManager::ActiveFloorNumMin.GetValue();
  const Vec2 pos = toTheTop || floor > 0 ? warpIn(floor) : Vec2(kEntranceX, 0);
  // A best floor of 0 sends a warp to -1, which is refused here. Negative ids skip the cap, since
  // they cannot index the counts.
  if (!isReachable(floor) || (id >= 0 && soldierTimesAry[id] >= kMostOfOneKind)) return nullptr;

  My* soldier = summon(id, floor, pos, CreateReason::通常作成, kSoldierSlots);
  if (soldier && toTheTop) {
    soldier->hp.kakeru(kWarpHpFactor);
    soldier->atk.kakeru(kWarpAttackFactor);
  }
  return soldier;
}

My* MyManager::CreateSoldier_SolSkill(int id, int floor, float x, float plusY, const BigDoubleQOR& hp,
                                      const BigDoubleQOR& atk) {
  if (!isReachable(floor)) return nullptr;
  // Copies, since the values may be those of the very unit that the pool hands out again.
  const BigDoubleQOR givenHp = hp;    // NOLINT(performance-unnecessary-copy-initialization)
  const BigDoubleQOR givenAtk = atk;  // NOLINT(performance-unnecessary-copy-initialization)
  const Vec2 pos(x, EnemyFloorManager::GetFloorY(floor) + plusY);
  My* soldier = summon(id, floor, pos, CreateReason::兵士スキルの蘇生, kSoldierSlots);
  if (soldier) {
    soldier->hp = givenHp;
    soldier->atk = givenAtk;
  }
  return soldier;
}

My* MyManager::CreateSoldier_SolSkill(int id, int floor, float x, float plusY, const BigDoubleQOR& hp,
                                      const BigDoubleQOR& atk, Color baseColor, float multipleBaseSize) {
  My* soldier = CreateSoldier_SolSkill(id, floor, x, plusY, hp, atk);
  if (soldier) {
    soldier->ColorAndSizeReInit(baseColor, multipleBaseSize);
    // summon has already applied the boost; it is applied again after the new colour and size.
    if (skillDoping) soldier->skillDopingOn(skillDopingSpeedBairitu);
  }
  return soldier;
}

// True means refused. An unreachable floor is refused silently, the other cases with a warning to
// the player.
bool MyManager::IsMukouCreateHero(int floor) {
  if (!isReachable(floor)) return true;
  if (floor < EnemyFloorManager::ActiveFloorNumMin.GetValue()) {
    mainC->mainGameUIC->setKeikoku(L::gTMP("封印した階には召喚できませ！"));
    return true;
  }
  if (heroTimes >= Get合計Hero出現可能数()) {
    mainC->mainGameUIC->setKeikoku(L::gTMP("召喚レベルがたりません！"));
    return true;
  }
  return false;
}

void MyManager::CreateHero(Vec2 mPos) {
  // However high in a floor the tap is, the hero has only a short way to fall.
  const float aboveFloor = std::fmod(mPos.y, kFloorHeight);
  // A tap at 356 is 100 above floor 2, so y becomes 356 - 50 = 306, which is 50 above it; taps up
  // to 48 above stay as they are.
  float y = aboveFloor > 48 ? mPos.y - (aboveFloor - 50) : mPos.y;
  const int floor = floorAt(y);
  // Floors from the highest active number up are closed to heroes, but this check leaves the
  // ground floor open whatever that number is.
  if (IsMukouCreateHero(floor) || (floor >= 1 && floor >= EnemyFloorManager::ActiveFloorNumMax.GetValue())) return;

  const float floorY = EnemyFloorManager::GetFloorY(floor);
  // The scatter must not carry the hero onto the floor above or below.
  y = std::clamp(y + Random::range(-7.0f, 7.0f), floorY + 1, floorY + kFloorHeight - 1);
  const float x = placeHero(floor, y);
  // Asked before the counter and the sound, so that neither marks a hero for whom no unit is free.
  if (!GetPoolMyUnitObj(kHeroSlots)) return;

  DataVIro81Wrapper::heroMakeSum_bfo5(counterToInt(DataVIro81Wrapper::heroMakeSum_bfo5() + 1.0));
  int id = HeroID::im01勇者;
  // The demon is drawn only after the berserker has failed: chances of 0.2 and 0.5 make it 0.8 *
  // 0.5 = 0.4 of the heroes.
  if (Random::value() < berserkerKakuritu) {
    id = HeroID::im02バーサーカー;
  } else if (Random::value() < mazinKakuritu) {
    id = HeroID::im03魔人;
  }
  summon(id, floor, {x, y}, CreateReason::通常作成, kHeroSlots);
  AudioSound::Sound_Game_Syoukan();
}

float MyManager::placeHero(int floor, float y) {
  if (item53YuusyanoTe > Random::value()) {
    const FloorInfo& record = FloorMana::FloorInfos[floor];
    for (int slot = 0; slot < record.enemyTimes; ++slot) {
      const Enemy* enemy = record.occupant(slot);
      // Slots may be empty; if none is taken, the hero gets the ordinary place below.
      if (!enemy) continue;
      const float x = enemy->object().localPosition().x + startSide(floor) * Random::range(5.0f, 30.0f);
      mainC->effectC->OnSyoukan_YusyanoTe({x, y});
      return x;
    }
  }
  const float x = startSide(floor) * (kFloorStartX + static_cast<float>(Random::range(-15, 15)));
  mainC->effectC->OnSyoukan({x, y});
  return x;
}

void MyManager::summonWhileHeld(float dt) {
  // mouseDown is set for presses that began on the field, so holding a menu summons nothing.
  if (!skillHeroMutekiOn || !mainC->mouseDown) return;
  skillHeroMutekiItibyouSyoukansuTime += dt;
  if (skillHeroMutekiItibyouSyoukansuTime <= skillHeroMutekiItibyouSyoukansu) return;
  skillHeroMutekiItibyouSyoukansuTime = 0;
  const Vec2 point = mainC->gameCameraC->gameCamera->screenToWorld(Input::pointerPosition());
  if (std::abs(point.x) < kHeldSummonHalfWidth && point.y > 0) CreateHero(point);
}

void MyManager::summonFairies(float dt) {
  const auto isDue = [dt](bool& running, FairyClock& clock, float length, float interval) {
    if (!running) return false;
    clock.elapsed += dt;
    // This writes to the skill's own flag, so the skill ends here, and the frame that ends it
    // brings no fairy.
    running = clock.elapsed < length;
    clock.sinceLast += dt;
    if (!running || clock.sinceLast < interval) return false;
    // The surplus is kept: with an interval of 0.5, a clock at 0.52 goes on from 0.02, so uneven
    // frames do not slow the rate.
    clock.sinceLast -= interval;
    return true;
  };
  const auto topFloor = [] { return Vec2(0, EnemyFloorManager::GetFloorY(bestFloor() - 1)); };

  if (isDue(isOnPlayerSkill_新妖精LV1, fairyClock1_, playerSkill_新妖精LV1_TimeMax,
            playerSkill_新妖精LV1_出現TimeMax)) {
    CreateHero_Dowahu_LV1(topFloor());
  }
  if (isDue(isOnPlayerSkill_新妖精LV2, fairyClock2_, playerSkill_新妖精LV2_TimeMax,
            playerSkill_新妖精LV2_出現TimeMax)) {
    CreateHero_Dowahu_LV2(topFloor());
  }
}

void MyManager::CreateHero_Dowahu_LV1(Vec2 mPos) {
  const int floor = floorAt(mPos.y);
  if (!isReachable(floor)) return;
  const float y = justAbove(floor, mPos.y + fairyLift());
  createFairy(HeroID::im09妖精LV1, floor, {startSide(floor) * Random::range(108.674995f, 133.98f), y}, kHeroSlots);
}

void MyManager::CreateHero_Dowahu_LV2(Vec2 mPos) {
  const int floor = floorAt(mPos.y);
  if (!isReachable(floor)) return;
  const float y = justAbove(floor, mPos.y + greatFairyLift());
  createFairy(HeroID::im10妖精LV2, floor, {greatFairyX(floor), y}, kGreatFairySlots);
}

// A fairy lives for one blow.
void MyManager::createFairy(int id, int floor, Vec2 pos, int slots) {
  // The level 1 draw reaches 133.98, just past the wall at 132.
  pos.x = std::clamp(pos.x, -kWallX, kWallX);
  mainC->effectC->OnMiniSyoukan(pos);
  if (My* fairy = summon(id, floor, pos, CreateReason::通常作成, slots)) {
    fairy->hp.set(1);
    // A hero's attack of 500 gives 500 * 6 + 1000 = 4000.
    fairy->atk = getLvMyHeroParame().atk.getKakeru(6).plu(1000);
  }
}

void MyManager::RunDowahuLV1() {
  fairyClock1_ = {};
  isOnPlayerSkill_新妖精LV1 = true;
}

void MyManager::RunDowahuLV2() {
  if (!IsUseOkDowahuLV2()) return;
  // A use is counted at the start, even if the skill is still running from the last one.
  SaveDatMediator::Set妖精Lv2Count(SaveDatMediator::Get妖精Lv2Count() + 1);
  fairyClock2_ = {};
  isOnPlayerSkill_新妖精LV2 = true;
}

bool MyManager::IsUseOkDowahuLV2() { return SaveDatMediator::Get妖精Lv2Count() < 最大妖精Lv2Count(); }

// An item value of 2 allows 3 uses; with 0 there is still one.
int MyManager::最大妖精Lv2Count() { return counterToInt(KakeraParameMane::GetPara1(ItemID::i69妖精の契約書) + 1); }

}  // namespace quarvel

// How a unit walks, climbs, jumps, falls and is animated.

#include "battle/effects/effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/main_loop.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "battle/units/unit_tools.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ids.h"
#include "foundation/numbers/knees.h"
#include "foundation/numbers/maths.h"
#include "foundation/scene/scene_tools.h"
#include "screens/hud/top_floor_marker.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using Skills = SoldierSkillMana;

// A faster unit could step right over an enemy.
constexpr Knee<float> kSpeedKnees[] = {{500, 0.92f, 40}, {525, 0.9f, 52.5f}, {550, 0.6f, 220}, {575, 0.7f, 172.5f},
                                       {600, 0.2f, 480}, {610, 0.5f, 305},   {620, 0, 620}};
// Units hurry through the sealed floors.
constexpr float kSealedSpeedFactor = 2.8f;
// The segment starts at its own knee, 600 × 0.6 + 240 = 600, so the speed does not jump there.
constexpr Knee<float> kSealedSpeedKnees[] = {{600, 0.6f, 240}};

constexpr float kStairsSpeedFactor = 0.6f;
constexpr float kGreatFairyStairsFactor = 1.3f;

constexpr float kDyingSeconds = 0.7f;
constexpr float kStuckSeconds = 5;

constexpr float kFramesPerSecond = 3.5f;
constexpr int kFramesPerAnime = 3;

// The red channel of a doped unit, in its two phases.
constexpr float kDeepDoping = 0.7f;
constexpr float kPaleDoping = 0.9f;
constexpr float kDopingBlinkSeconds = 0.3f;

float sealedSpeedBonus(int id) {
  switch (id) {
    case HeroID::im03魔人:
      return 250;
    case HeroID::im09妖精LV1:
      return 10;
    case HeroID::im10妖精LV2:
      return 30;
    default:
      return 0;
  }
}

float withinWalls(float x) { return std::clamp(x, -kWallX, kWallX); }

}  // namespace

// Time gathers in updateTime until it exceeds the interval for the unit's speed and visibility.
// One pass then serves the first state that applies: dying, climbing, airborne or walking.
void My::UPD(float dtime) {
  updateTime += dtime;
  const MyTool::Pace pace = MyTool::GetUpd更新頻度(currentSpeed, isShown_);
  if (updateTime <= pace.interval) return;

  // The cap keeps a late pass from carrying a walker too far: a shown unit at speed 520 gets at
  // most 0.045 seconds, a way of 23.4 before the floor's factors. Climbing uses the uncapped
  // updateTime.
  const float step = std::min(pace.maxStep, updateTime);
  if (isDead) {
    lieDying();
  } else if (isKaidan) {
    climb();
  } else if (airTime != 0 || jumpON) {
    if (isNotActiveFloor()) moveSideways(step * currentSpeed * static_cast<float>(muki));
  } else if (!isSkillWarping_SolSkillFlag) {
    walk(step);
  }
  // The branches above can end in DeleteUnit, and a unit that has left must not be animated or
  // moved.
  if (!isOn) return;

  const float elapsed = std::exchange(updateTime, 0);
  if (isShown_) {
    UpdPlayerSkillDoping(elapsed);
    // FUPD calls it too, but the position follows from the time since the jump began, so a second
    // call does not advance the jump twice.
    if (jumpON) UpdJump();
  }
  isDisableSpriteRenderer_OutScreen = IsOutScreen();
  SetDisableSpriteRenderer();
  Upd兵士スキル(elapsed);
  UpdAnime(elapsed);
  UpdCheckStopBug(elapsed);
}

// Waits until FUPD has brought the body down to the floor, then tries a revival while deadTime is
// still 0, and deletes the unit once deadTime reaches 0.7.
void My::lieDying() {
  if (object().localPosition().y > currentFloorY) return;
  // UpdDeadAnime lowers the body by 10.5 × deadTime from here, so returning to the floor first
  // keeps the sinking from adding up over the passes.
  object().setLocalY(currentFloorY);
  if (deadTime <= 0 && !isSosei_SolSkillFlag) tryRevival();
  if (!isOn) return;
  UpdDeadAnime(updateTime);
  if (deadTime >= kDyingSeconds) DeleteUnit();
}

void My::tryRevival() {
  if (Skills::Is兵士スキル_聖女_蘇生(*this)) {
    handOverTo(Skills::EffectAct_聖女_蘇生);
  } else if (Skills::Is兵士スキル_錬金術師_人形生物(*this)) {
    handOverTo(Skills::EffectAct_錬金術師_人形生物);
  } else if (Skills::Is兵士スキル_黒錬金術士_未完成のエリクサー(*this)) {
    handOverTo(Skills::EffectAct_黒錬金術士_未完成のエリクサー);
  }
}

void My::tryReplacement() {
  if (Skills::Is兵士スキル_黒錬金術士_禁呪複製(*this)) {
    handOverTo(Skills::EffectAct_黒錬金術士_禁呪複製);
  } else if (Skills::Is兵士スキル_黒魔術師_前線送り(*this)) {
    handOverTo(Skills::EffectAct_黒魔術師_前線送り);
  }
}

// The flag is set first, so that neither lieDying nor EndKaidan_SettingKaidan hands this unit over
// again. The skill is given the unit itself and so runs before DeleteUnit.
void My::handOverTo(void (*skill)(My&)) {
  isSosei_SolSkillFlag = true;
  skill(*this);
  DeleteUnit();
}

void My::climb() {
  float rise = currentSpeed * updateTime;
  if (!isNotActiveFloor()) {
    rise *= kStairsSpeedFactor * MyManager::inst->item6KaitanSpeed;
    if (myID == HeroID::im10妖精LV2) rise *= kGreatFairyStairsFactor;
  }
  const float y = object().localPosition().y + rise;
  const bool arrived = y > nextFloorY;
  object().setLocalY(arrived ? nextFloorY + 2 : y);
  if (arrived) EndKaidan_SettingKaidan();
}

void My::walk(float step) {
  const FloorInfo& floor = FloorMana::FloorInfos[currentFloorIndex];
  float dx = step * currentSpeed * static_cast<float>(muki);
  if (speedUpWithEnemy && floor.IsEnemyLife()) dx *= *speedUpWithEnemy;
  if (currentFloorNum() >= EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層()) {
    dx *= Skills::Is兵士スキル_将軍_指揮_GetVal();
  }
  moveSideways(dx);
  if (isKaidan || isDead) return;

  const float x = object().localPosition().x;
  for (const Ref<Enemy>& slot : floor.enemyObjC) {
    Enemy* enemy = slot.get();
    if (Enemy::Isダメージ受付中(enemy) && enemy->GetAttackArea(x)) {
      ActAttack(*enemy);
      return;
    }
  }
}

void My::moveSideways(float dx) {
  const auto direction = static_cast<float>(muki);
  const float x = object().localPosition().x + dx;
  // Multiplying by the direction lets one test serve both ways: with direction -1, an x beyond
  // -kStairsX turns positive and exceeds kStairsX.
  const bool atStairs = x * direction > kStairsX;
  object().setLocalX(atStairs ? (kStairsX - 1) * direction : x);
  if (atStairs) StartKaidan();
}

void My::StartKaidan() {
  if (Is進行不可突き抜けている()) return;
  isKaidan = true;
  SetAnimeUp();
}

// More than a question: when it answers true it has already deleted the unit, so callers must
// return at once. Below the top index, a unit may go on from index 0 or when the boss of the floor
// before its index is dead. EndKaidan_SettingKaidan raises the index first, so there the floor
// asked about is the one just left.
bool My::Is進行不可突き抜けている() {
  if (currentFloorIndex >= EnemyFloorManager::ZissouFloorIndex) {
    MainGame::inst->topFloorLogo->OnMyTopFloor();
  } else if (currentFloorIndex == 0 || FloorMana::FloorInfos[currentFloorIndex - 1].isEnemyFloorBossDeadOn) {
    return false;
  }
  DeleteUnit();
  return true;
}

void My::enterFloor(int floorIndex) {
  currentFloorIndex = floorIndex;
  currentFloorY = EnemyFloorManager::GetFloorY(floorIndex);
  nextFloorY = MainGame::inst->enemyFloorMana->GetFloorY_EnemyOrMySetFloor(floorIndex + 1);
  muki = walkDirection(floorIndex);
}

void My::EndKaidan_SettingKaidan() {
  ++currentFloorIndex;
  if (Is進行不可突き抜けている()) return;
  enterFloor(currentFloorIndex);
  SetSpeed();
  applyScale();
  isKaidan = false;
  resumeWalking();

  if (isNotActiveFloor()) {
    // It comes up so fast that it hops.
    vecDY = 60 + 40 * Random::value();
    PlusLocalPosY(object(), 4 + 10 * Random::value());
    return;
  }
  vecDY = airTime = 0;
  jumpON = false;
  EnemyFloorManager::Unitが階層踏んだ時に実行(currentFloorIndex);
  // This comes last because it can delete the unit. Sealed floors have returned above, so no
  // replacement happens there.
  if (!SkillHatudouTimingu_出現時と階段終了時() && !isSosei_SolSkillFlag) tryReplacement();
}

void My::ActWarpOnEnemy() {
  StartKaidan();
  if (!isOn) return;
  const auto direction = static_cast<float>(muki);
  const Vec2 from = object().localPosition();
  const Vec2 to(withinWalls(EnemyFloorManager::getEnemyFirstPos(currentFloorIndex + 1).x + 50 * direction),
                nextFloorY + 25);
  object().setLocalPosition(to);
  if (isShown_) MainGame::inst->effectC->OnEneWapu(from, {to.x - 7 * direction, to.y});
  // The index still names the old floor until EndKaidan_SettingKaidan raises it, hence the + 1.
  MainGame::inst->enemyFloorMana->setKousokuActiveFloor(currentFloorIndex + 1);
  EndKaidan_SettingKaidan();
}

// currentSpeed is derived from an untouched tempSpeed, so repeated calls do not compound the
// factors. On a sealed floor the bonus is added after them: im03魔人 with a tempSpeed of 100 and no
// doping gets 100 × 2.8 + 250 = 530, below the knee at 600.
void My::SetSpeed() {
  if (isNotActiveFloor()) {
    const float speed = tempSpeed * kSealedSpeedFactor * skillDopingSpeedBairitu + sealedSpeedBonus(myID);
    currentSpeed = soften<float>(speed, kSealedSpeedKnees);
  } else {
    currentSpeed = soften<float>(tempSpeed * skillDopingSpeedBairitu, kSpeedKnees);
  }
}

// Steadiness divides distance, height and duration alike, so a steadier unit is thrown less far
// and for a shorter time. The extra 1.25 lowers the peak: y = 50 at steadiness 1 gives 40.
void My::SetJump(float x, float y, float time) {
  const float steadiness = KakeraParameMane::item66_ノックバック軽減 + Skills::Is兵士スキル_汎用_不動_GetVal(*this);
  jumpON = true;
  jumpTempV2 = object().localPosition();
  jumpW = x / steadiness;
  jumpBestH = y / (1.25f * steadiness);
  jumpingTime = UpdateMana::TimeSUM;
  jumpTimeM = time / steadiness;
}

// Places the unit by the share of the jump's time that has passed. Halfway, along is 0.65 and
// height about 1, so most of the distance is covered by the peak. From 1 on, along is 1 and height
// 0, which brings it back to the starting height.
void My::UpdJump() {
  const float progress = static_cast<float>(UpdateMana::TimeSUM - jumpingTime) / jumpTimeM;
  float along = 1;
  float height = 0;
  if (progress < 1) {
    const float left = 1 - progress;
    along = 1 - 0.6f * left * left - 0.4f * left;
    const float phase = 0.9f * progress + 0.1f * along;
    const float arc = phase - phase * phase;
    height = 5 * arc - 4 * arc * arc;
  } else {
    jumpON = false;
    resumeWalking();
  }
  object().setLocalPosition({withinWalls(jumpTempV2.x + along * jumpW), jumpTempV2.y + height * jumpBestH});
}

// Gravity and the upward drift. The constants are per fixed step.
void My::FUPD() {
  if (isKaidan) return;
  if (jumpON) {
    UpdJump();
    return;
  }

  Vec2 position = object().localPosition();
  if (position.y <= currentFloorY) {
    airTime = 0;
    if (vecDY == 0) return;
  } else {
    airTime += 0.076f;
    position.y -= (airTime * 1.15f * 9.81f + 0.0009f) * 0.76f;
    if (position.y < currentFloorY) {
      position.y = currentFloorY;
      vecDY = airTime = 0;
      resumeWalking();
    }
  }
  if (vecDY != 0) {
    position = {withinWalls(position.x), position.y + vecDY * 0.043f * 0.77f};
    // The subtraction and the max let the drift end at exactly 0, which the tests of vecDY above
    // rely on; multiplying alone would go on shrinking it. One step takes 100 to 96.891.
    vecDY = std::max(0.0f, 0.969f * vecDY - 0.009f);
  }
  object().setLocalPosition(position);
}

// A unit may be dead when it lands, and must then take the dying pose instead of walking on.
void My::resumeWalking() { animeMode = isDead ? Anime::Dying : Anime::Walking; }

void My::UpdAnime(float delate) {
  if (isShown_) {
    const int first = static_cast<int>(animeMode) * kFramesPerAnime;
    // Dying holds one frame, while the other modes cycle through three: an animeTime of 4.2 gives
    // 4 % 3 = 1, the second frame.
    const int frame = animeMode == Anime::Dying ? first : first + static_cast<int>(animeTime) % kFramesPerAnime;
    if (std::exchange(tempAnimeGra, frame) != frame) spriteRenderer->setSprite((*heroGra)[frame]);
  }
  animeTime += kFramesPerSecond * delate;
}

// It sinks, flattens and darkens.
void My::UpdDeadAnime(float delate) {
  deadTime += delate;
  PlusLocalPosY(object(), -10.5f * deadTime);
  deadColorUpdTime += delate;
  if (deadColorUpdTime > 0.08f) {
    deadColorUpdTime = 0;
    const float light = 1 - deadTime / 0.6f;
    SetColor(*spriteRenderer, baseColor.r * light, baseColor.g * light, baseColor.b * light);
  }
  // The height shrinks from 0.8 of baseSize to 0.3 of it at 0.7 seconds, when lieDying deletes the
  // unit.
  object().setScaleY(baseSize * (0.8f - deadTime / 1.4f));
}

void My::skillDopingOn(float speedFactor) {
  skillDopingSpeedBairitu = speedFactor;
  skillDoping = true;
  skillDopingTime = 0;
  skillDopingMode = false;
  SetSpeed();
  spriteRenderer->color.r = baseColor.r * kDeepDoping;
}

void My::skillDopingOff() {
  skillDoping = false;
  skillDopingSpeedBairitu = 1;
  spriteRenderer->color = baseColor;
  SetSpeed();
}

// Red is taken from baseColor at each blink, so the tint does not build up.
void My::UpdPlayerSkillDoping(float delate) {
  if (!skillDoping) return;
  skillDopingTime += delate;
  if (skillDopingTime <= kDopingBlinkSeconds) return;
  skillDopingTime = 0;
  spriteRenderer->color.r = baseColor.r * (skillDopingMode ? kDeepDoping : kPaleDoping);
  skillDopingMode = !skillDopingMode;
}

// A unit that has stopped for good would hold its place in the limits for ever.
void My::UpdCheckStopBug(float delate) {
  parentPosCheckTime += delate;
  if (parentPosCheckTime <= kStuckSeconds) return;
  parentPosCheckTime = 0;
  const Vec2 position = object().localPosition();
  if (QORMath::getLen2(std::exchange(parentPos, position), position) < 1e-10f) DeleteUnit();
}

}  // namespace quarvel

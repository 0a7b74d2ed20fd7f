/*
 * Keeps two floor auras alive and owns the effect objects that show them. Each frame advances the
 * timers and the two skills' own updates, while the auras are handled in coarser ticks that
 * receive all the time gathered since the last one. A tick renews the floors that now have a
 * cause, then counts down the active ones, so an aura fades by itself when its cause is gone.
 */
#include "skills/soldier_skills.h"

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "skills/effects/skill_effects.h"

namespace quarvel {
namespace {

// Must stay well below kAuraLinger, or an aura would run out between two renewals.
constexpr float kAuraTick = 0.1f;
// An aura outlasts the unit that causes it by this many seconds.
constexpr float kAuraLinger = 1;
constexpr float kAngelHealInterval = 3;
constexpr double kAngelHealShare = 0.05;

// Renews the aura of `floors`, shows it on those near the view, and lets it run down on all active floors.
void keepAura(const FloorSet& floors, FloorAura::Marks marks, void (*show)(int floor, bool isTime0), float elapsed) {
  for (const int floor : floors) {
    FloorInfo& info = FloorMana::FloorInfos[floor];
    float& timeLeft = info.*marks.timeLeft;
    const bool inView = GameCamera::Camera10pInWorldY_GameObjs(EnemyFloorManager::GetFloorY(floor));
    // Has to come before the renewal: time left at 0 or below tells `show` that the aura is new,
    // not merely scrolled into view.
    if (!(info.*marks.isShown) && inView) show(floor, timeLeft <= 0);
    timeLeft = kAuraLinger;
  }
  const int end = EnemyFloorManager::ActiveFloorNumMax.GetValue();
  for (int floor = EnemyFloorManager::ActiveFloorNumMin.GetValue(); floor < end; ++floor) {
    float& timeLeft = FloorMana::FloorInfos[floor].*marks.timeLeft;
    if (timeLeft > 0) timeLeft -= elapsed;
  }
}

}  // namespace

SoldierSkillMana::SoldierSkillMana() : effects(std::make_unique<SkillEffects>()) {}

// Defaulted here, where SkillEffects is a complete type, as unique_ptr needs to delete it.
SoldierSkillMana::~SoldierSkillMana() = default;

void SoldierSkillMana::awake() {
  EffectLayers& layers = effects->layers;
  layers.SolSkillEffectObjs = &object().addChild("SolSkillEffectObjs");
  layers.SolSkillEffectObjs_階層 = &object().addChild("SolSkillEffectObjs_Floor");
  layers.SolSkillEffectObjs_光の剣 = &object().addChild("SolSkillEffectObjs_HikariKen");
  publish(this);
  scatterTimers();
}

void SoldierSkillMana::update() {
  const float dt = Time::deltaTime();
  advanceTimers(dt);
  time優先低 += dt;
  // The exchange empties the counter and hands over its full value, so a long frame of 0.25
  // seconds makes one tick of 0.25.
  if (time優先低 > kAuraTick) tickAuras(std::exchange(time優先低, 0));
  SolSkill_TenoHikari::StaticUpd();
  SolSkill_Gokuen::StaticUpd(dt);
}

void SoldierSkillMana::tickAuras(float elapsed) {
  keepAura(MyManager::myFloor_炎の魔道士_獄炎強化済み, SolSkill_Gokuen::kMarks, EffectAct_炎の魔道士_獄炎, elapsed);
  keepAura(MyManager::myFloor_変身プリセンスナイト, SolSkill_TensiBuf::kMarks, EffectAct_プリセンスナイト_天使バフ,
           elapsed);

  Time_姫騎士_真の姿_回復タイミング += elapsed;
  if (Time_姫騎士_真の姿_回復タイミング < kAngelHealInterval) return;
  Time_姫騎士_真の姿_回復タイミング = 0;
  MyManager::Act指定階層のUnitを回復する(MyManager::myFloor_変身プリセンスナイト, kAngelHealShare);
}

// With no aura to take, nothing is shown; keepAura asks again at the next tick while the floor is
// not marked as shown.
void SoldierSkillMana::EffectAct_炎の魔道士_獄炎(int floor, bool isTime0) {
  if (auto* aura = skillEffects().gokuen.take()) aura->ActEffect(floor, isTime0);
}

void SoldierSkillMana::EffectAct_プリセンスナイト_天使バフ(int floor, bool isTime0) {
  if (auto* aura = skillEffects().tensiBuf.take()) aura->ActEffect(floor, isTime0);
}

}  // namespace quarvel

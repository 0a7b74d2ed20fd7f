/*
 * Draws the auras that lie over a floor while a skill lasts, and deals the burn damage of the
 * flame skill. ActEffect() prepares the sprites and calls begin(); from then on update() moves the
 * strength up or down and hands it to the subclass's animate(), until the strength is gone and the
 * object is returned. The floor's record holds the time left and a flag for whether the aura is
 * shown. The burn runs on its own timer in StaticUpd(), independent of the drawing.
 */
#include "skills/effects/auras.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/numbers/easing.h"
#include "foundation/numbers/maths.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

// Strength a second.
constexpr float kSwellRate = 1.3f;
// A full aura fades in 1 / 0.8 = 1.25 seconds.
constexpr float kDecayRate = 0.8f;

constexpr float kBurnInterval = 0.5f;
constexpr float kFlameFramesPerSecond = 20;

constexpr float kSparkAlphas[] = {0.6f, 0.12f, 0.16f};

}  // namespace

void FloorAura::begin(int floorIndex, bool isTime0) {
  floor = floorIndex;
  isDead = false;
  // From zero the aura swells into view; otherwise it starts at full strength.
  time = colorBairitu = time優先低 = isTime0 ? 0 : 1;
  object().setLocalPosition({0, EnemyFloorManager::GetFloorY(floor)});
  // marks_ holds pointers to members, so each kind of aura can use its own flag and timer in the
  // same floor record.
  FloorMana::FloorInfos[floor].*marks_.isShown = true;
  StartObj();
}

bool FloorAura::hasRunOut() const {
  // The lower bound is included and the upper one is not: with 10 and 15, floors 10 to 14 keep
  // their auras.
  return floor < EnemyFloorManager::ActiveFloorNumMin.GetValue() ||
         floor >= EnemyFloorManager::ActiveFloorNumMax.GetValue() || FloorMana::FloorInfos[floor].*marks_.timeLeft <= 0;
}

void FloorAura::update() {
  time優先低 += Time::deltaTime();
  if (time優先低 < interval_) return;
  // The whole time gathered since the last step is used, so a longer interval makes the steps
  // coarser but not slower.
  const float elapsed = std::exchange(time優先低, 0);
  time += elapsed;
  // The check is repeated at each step, so an aura whose time is topped up while it fades swells
  // again. The strength follows the previous result and turns one step later.
  const bool wasDying = std::exchange(isDead, hasRunOut());
  colorBairitu = std::min(colorBairitu + (wasDying ? -kDecayRate : kSwellRate) * elapsed, 1.0f);
  if (colorBairitu > 0) return animate(elapsed);
  FloorMana::FloorInfos[floor].*marks_.isShown = false;
  ReturnObj();
}

void SolSkill_Gokuen::ActEffect(int floorIndex, bool isTime0) {
  // A random start keeps the flames of different floors out of step.
  r1 = Random::value() * 10000;
  r2 = Random::range(1.7f, 2.3f);
  sr5->color.a = sr8->color.a = 0;
  // Without a picture, the first animate() cannot mistake its frame for the current one and leave
  // the flames at zero alpha.
  sr8->setSprite(nullptr);
  begin(floorIndex, isTime0);
}

void SolSkill_Gokuen::animate(float /*elapsed*/) {
  const Sprite* flames =
      syoukanSp[static_cast<std::size_t>(r1 * 0.5f + time * kFlameFramesPerSecond) % syoukanSp.size()];
  // The alphas change together with the picture, not at every step.
  if (flames == sr8->sprite()) return;
  // Flickers between 0.18 and 0.70 of the strength.
  sr5->color.a = colorBairitu * (0.26f * std::sin(r1 + time * r2 * 1.8f) + 0.44f);
  sr8->color.a = colorBairitu * 0.7372549f;
  sr5->setSprite(flames);
  sr8->setSprite(flames);
}

void SolSkill_Gokuen::StaticUpd(float dt) {
  attackTime += dt;
  if (attackTime < kBurnInterval) return;
  attackTime = 0;
  constexpr int kSorcerer = SoldierID::i22炎の魔導師;
  const auto* skill = SolSkillDataMana::GetSolSkillData(kSorcerer, SolSkillName::獄炎＿＿＿＿＿);
  for (const int burning : MyManager::myFloor_炎の魔道士_獄炎強化済み) {
    // Worked out once for the floor and used for each enemy on it.
    const BigDoubleQOR damage = kindAttack(kSorcerer, skill->GetParameter1Double());
    for (const Ref<Enemy>& enemy : MyManager::GetEnemys(burning)) {
      if (!Enemy::Isダメージ受付中(enemy.get()) || !strikeEarnsWarp(*enemy, damage, burning)) continue;
      // A floor can burn with no sorcerer to be found on it.
      if (My* sorcerer = MyManager::Get先頭Unit(burning, kSorcerer)) sorcerer->ActWarpOnEnemy();
    }
  }
}

void SolSkill_TensiBuf_Hkari::Init(int slot) {
  index = slot;
  time = 0;
  timeMax = Random::range(1.2f, 2.6f);
  hMax = Random::range(50.0f, 70.0f);
  const bool isFar = Random::range(0, 2) == 1;
  const auto side = static_cast<float>(QORRandom::plusMinus());
  object().setLocalPosition({side * (isFar ? Random::range(60.0f, 105.0f) : Random::range(5.0f, 56.0f)), 0});
  object().setLocalScale(index % 4 == 0 ? Random::range(0.035f, 0.042f) : Random::range(0.025f, 0.032f));
  // Every third spark is bright, and far ones are dimmed: slot 3 gets 0.9 to 1.0 when near and
  // 0.63 to 0.7 when far.
  brightness_ = (Random::value() * 0.1f + (index % 3 == 0 ? 0.9f : 0.5f)) * (isFar ? 0.7f : 1);
  object().setRotation(Random::value() * 9999);
  for (SpriteRenderer* layer : layers) layer->color.a = 0;
}

void SolSkill_TensiBuf_Hkari::UPD(float elapsed, float strength) {
  time += elapsed;
  // Starting over before the division keeps the progress below 1.
  if (time >= timeMax) Init(index);
  const float progress = time / timeMax;
  // It fades in, sparkles, and fades out.
  const float presence = std::min(progress / 0.2f, (1 - progress) / 0.1f);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Presence is 0.5 at a progress of 0.1 and again at 0.95. Between 0.2 and 0.9 it is 1 or more,
    // and the random sparkle takes its place.
    const float shine = presence < 1 ? presence : Random::range(0.9f, 1.1f);
    layers[i]->color.a = kSparkAlphas[i] * brightness_ * shine * strength;
  }
  // The spark rises quickly and then slows: halfway through its life it is at 0.4 * 0.5 + 0.6 *
  // 0.75 = 0.65 of its height.
  object().setLocalY((0.4f * progress + 0.6f * QOREase::Evaluate(Ease::OutQuad, progress, 1)) * hMax);
}

void SolSkill_TensiBuf::ActEffect(int floorIndex, bool isTime0) {
  for (int slot = 0; slot < std::ssize(hikariAry); ++slot) hikariAry[slot]->Init(slot);
  r1 = Random::value();
  r2 = Random::value();
  sr1->color.a = sr2->color.a = kiri1->color.a = kiri2->color.a = 0;
  begin(floorIndex, isTime0);
}

void SolSkill_TensiBuf::animate(float elapsed) {
  sr1->color.a = colorBairitu * 0.31f;
  sr2->color.a = colorBairitu * 0.1f;
  kiri1->color.a = colorBairitu;
  kiri2->color.a = colorBairitu * 0.45f;
  // The random factors vary the speed of each sway, while its range stays fixed, here 69 to 79.
  sr2->object().setLocalY(5 * std::sin(time * (0.4f * r1 + 0.7f)) + 74);
  kiri1->object().setScaleY(0.1f * std::sin(time * (0.9f * r1 + 1.8f)) + 0.52f);
  kiri2->object().setScaleY(0.19f * std::sin(time * (0.4f * r2 + 1.4f)) + 1.34f);
  // The sparks are scaled by the aura's strength, so they fade out with it.
  for (SolSkill_TensiBuf_Hkari* spark : hikariAry) spark->UPD(elapsed, colorBairitu);
}

}  // namespace quarvel

/*
 * Drops projectiles and lightning on an enemy's place and times the damage to the picture. A
 * projectile falls in a straight line to a point picked in ActEffect(), and land() then sets off
 * its explosions and deals the whole blow. A bolt stands still and pays its damage out through
 * ActAttack(), which keeps the account in `damageSum`. Both carry the damage given at the start
 * and look up the enemy in its slot at the moment of the hit.
 */
#include "skills/effects/projectiles.h"

#include "battle/enemies/enemy_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/numbers/easing.h"
#include "foundation/numbers/maths.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using enum ExplosionLook;

constexpr auto kFieldAttack = DamageAveMana::DamageType::スキル全体攻撃;

struct Explosion {
  SolSkill_Bakuhatu::SpsType look;
  float scale;  // of the projectile's `bakuhatuScale`
  float seconds;
};

struct Projectile {
  float scale;
  float bakuhatuScale;
  float timeMax;  // seconds of flight
  Explosion explosions[2];
};

// By HasshaType.
constexpr Projectile kProjectiles[] = {
    {1, 0.75f, 1.3f, {{赤小, 1, 0.56f}, {赤小, 0.9f, 0.56f}}},
    {1.5f, 1.25f, 1.7f, {{赤大, 1, 0.56f}, {赤大, 0.9f, 0.56f}}},
    {0.8f, 0.9f, 1.1f, {{青1, 1.2f, 0.48f}, {青2, 0.85f, 0.38f}}},
};
constexpr float kProjectileFrameTime = 0.03f;
// A projectile shrinks to nothing over this last share of its flight.
constexpr float kShrinkShare = 0.05f;

const Projectile& specOf(SolSkill_Hassyabutu::HasshaType type) { return kProjectiles[static_cast<int>(type)]; }

constexpr float kBoltTime = 1.5f;
constexpr float kBoltFrameTime = 0.04f;
constexpr double kSliceShare = 0.14;
// At 60 frames a second six slices fall, 84 % of the damage, which leaves 16 % for the end.
constexpr float kSliceInterval = 0.19f;
// Shares of the bolt's time: when the slices begin, when it is fully open, and when it starts to close.
constexpr float kSlicesFrom = 0.12f;
constexpr float kOpenAt = 0.25f;
constexpr float kClosingFrom = 0.88f;

// Opens over the first 0.375 seconds and closes over the last 0.18. The closing passes the time
// left, so InBack runs backwards, from 1 to 0.
float boltWidth(float progress) {
  if (progress <= kOpenAt) return QOREase::Evaluate(Ease::OutBack, progress, kOpenAt);
  if (progress >= kClosingFrom) return QOREase::Evaluate(Ease::InBack, 1 - progress, 1 - kClosingFrom);
  return 1;
}

}  // namespace

void SolSkill_Bakuhatu::ActEffect(Vec2 position, float scale, SpsType spsType, float seconds) {
  object().setLocalPosition(position);
  object().setRotation(randomTurn());
  object().setLocalScale(scale);
  sps = strips.at(static_cast<int>(spsType));
  play(seconds);
}

void SolSkill_Hassyabutu::ActEffect(const Enemy& enemy, const BigDoubleQOR& blow, HasshaType type) {
  target_ = EnemySlot::of(enemy);
  damage = blow;
  hasshaType = type;
  time = paraparaTime = 0;
  paraparaIndex = 0;

  const Projectile& spec = specOf(type);
  const float spread = 4 + 0.02f * enemy.h;
  targetPos.x = enemy.object().localPosition().x + Random::range(-4.0f, 4.0f);
  // For an enemy 100 high and a meteor: 25 + 8 + 5 = 38 above the floor, give or take 6.
  targetPos.y = EnemyFloorManager::GetFloorY(enemy.currentFloorIndex) + enemy.h * 0.25f + 8 + spec.bakuhatuScale * 4 +
                Random::range(-spread, spread);
  const float sideways = Random::range(300.0f, 320.0f);
  firstPos.x = targetPos.x + sideways * static_cast<float>(QORRandom::plusMinus());
  firstPos.y = targetPos.y + Random::range(590.0f, 600.0f);

  object().setLocalPosition(firstPos);
  object().setRotation(QORMath::GetAimPi(firstPos, targetPos) / kRadiansPerDegree);
  object().setLocalScale(spec.scale);
  sr->setSprite(sps.front());
  StartObj();
}

void SolSkill_Hassyabutu::update() {
  const Projectile& spec = specOf(hasshaType);
  time += Time::deltaTime();
  const float progress = time / spec.timeMax;
  if (progress >= 1) return land();

  object().setLocalPosition(blend(firstPos, targetPos, progress));
  // Full size up to 0.95 of the flight; at 0.98 the share is 0.02 / 0.05 = 0.4.
  object().setLocalScale(clamp01((1 - progress) / kShrinkShare) * spec.scale);
  paraparaTime += Time::deltaTime();
  if (paraparaTime < kProjectileFrameTime) return;
  paraparaTime = 0;
  sr->setSprite(sps[++paraparaIndex % sps.size()]);
}

void SolSkill_Hassyabutu::land() {
  Enemy* enemy = target_.target();
  // An empty slot still gets its explosions; they are left out when an enemy is there with its
  // picture off. The blow further down falls on that enemy all the same.
  if (!enemy || enemy->IsSpriteRendererEnabled()) {
    const Projectile& spec = specOf(hasshaType);
    for (const Explosion& explosion : spec.explosions) {
      SoldierSkillMana::EffectAct_汎用_爆発(targetPos, spec.bakuhatuScale * explosion.scale, explosion.look,
                                            explosion.seconds);
    }
  }
  if (enemy) enemy->ActDamage(damage, kFieldAttack);
  ReturnObj();
}

void SolSkill_Kaminari::ActEffect(const Enemy& enemy, float size, const BigDoubleQOR& damage) {
  target_ = EnemySlot::of(enemy);
  damageSum = damage;
  // A slice is a share of the whole damage, not of what is left: 14 for 100.
  damage1 = damage.getKakeru(kSliceShare);
  scale = size;
  time = damageTime = paraparaTime = 0;
  paraparaIndex = 0;
  object().setLocalPosition({enemy.object().localPosition().x, EnemyFloorManager::GetFloorY(enemy.currentFloorIndex)});
  object().setLocalScale(scale);
  sr->setSprite(sps.front());
  StartObj();
}

void SolSkill_Kaminari::update() {
  const float dt = Time::deltaTime();
  time += dt;
  const float progress = time / kBoltTime;
  if (progress >= 1) {
    // Whatever the slices have not dealt falls now, so a low frame rate, with fewer slices, costs
    // no damage.
    ActAttack(damageSum);
    return ReturnObj();
  }

  if (progress >= kSlicesFrom) damageTime += dt;
  if (damageTime >= kSliceInterval) {
    damageTime = 0;
    ActAttack(damageSum > damage1 ? damage1 : damageSum);
  }
  object().setScaleX(boltWidth(progress) * scale);

  paraparaTime += dt;
  if (paraparaTime < kBoltFrameTime) return;
  paraparaTime = 0;
  sr->flipX = Random::value() < 0.5f;
  sr->setSprite(sps[++paraparaIndex % sps.size()]);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument may be `damageSum` itself, which changes here.
void SolSkill_Kaminari::ActAttack(BigDoubleQOR damage) {
  // A remainder below 1 is dropped, and so is a whole blow below 1.
  if (!(damageSum >= 1)) return;
  // Taken off even with no enemy in the slot, so slices that miss are lost and not saved for the
  // next arrival.
  damageSum.mainasu(damage);
  if (Enemy* enemy = target_.target()) enemy->ActDamage(damage, kFieldAttack);
}

}  // namespace quarvel

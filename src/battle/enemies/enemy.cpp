/*
 * Runs the life of one reusable enemy object. ReInit resets it, update grows it in and later
 * shrinks it, fixedUpdate moves the bouncing picture, and kaihukuTimeFunc restores hit points.
 * ActDamage and the seal both go through startDying, which only marks the enemy dead and wakes it;
 * the shrinking then reaches DeleteUnit, which reports a kill to the manager and calls discard to
 * hand the object back. The object must stand at its x before ReInit, which derives the hit area
 * from it.
 */
#include "battle/enemies/enemy.h"

#include "battle/camera/game_camera.h"
#include "battle/effects/effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/sprites/enemy_sprites.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/numbers/knees.h"
#include "foundation/scene/scene_tools.h"

namespace quarvel {
namespace {

// Seconds between two updates.
constexpr float kShownInterval = 0.03f;
// An enemy off screen updates about four times less often. update passes on the whole time
// gathered, so its animations keep their speed.
constexpr float kHiddenInterval = 0.122f;

constexpr float kFlashSeconds = 0.08f;
constexpr float kHitBounce = 140;
constexpr float kDeathBounce = 200;
constexpr float kLongestGrowIn = 0.67f;

constexpr float kRecoverySeconds = 3;
constexpr double kRecoveryShare = 0.1;

// The blue channel of the gold tint, in its two phases.
constexpr float kDeepGold = 0.65f;
constexpr float kPaleGold = 0.9f;
constexpr float kGoldBlinkSeconds = 0.2f;

constexpr Knee<float> kGaugeWidthKnees[] = {{6, 0.5f, 3}, {8, 0.5f, 4}, {10, 0, 10}};
constexpr Knee<float> kGaugeHeightKnees[] = {{75, 0.6f, 30}};

EnemyFloorManager& manager() { return *MainGame::inst->enemyFloorMana; }

}  // namespace

void Enemy::ReInit(const Spawn& spawn) {
  // Each life takes a new number, which tells a reused object from its earlier self. The step goes
  // through unsigned because signed overflow is undefined, while unsigned wraps.
  hash = StaticHashIndex;
  StaticHashIndex = static_cast<int>(static_cast<unsigned>(StaticHashIndex) + 1);
  beginLife();
  currentFloorIndex = spawn.floorIndex;
  enemyOrderIndex = spawn.orderIndex;
  isFloorBoss = spawn.isFloorBoss;
  isTakarabakoMonster = spawn.isTakarabakoMonster;
  getItemTimes = spawn.getItemTimes;
  getGoldItemTimes = spawn.getGoldItemTimes;
  currentFloorY = manager().GetFloorY_EnemyOrMySetFloor(currentFloorIndex);

  // It faces the units, and its picture is drawn facing right.
  const auto facing = static_cast<float>(-walkDirection(currentFloorIndex));
  spriteRenderer->object().setScaleX(facing);
  EnemyGraMane& pictures = *MainGame::inst->enemyGraMane;
  const Sprite* picture =
      isTakarabakoMonster ? pictures.takarabako : pictures.getSprite(currentFloorIndex, enemyOrderIndex);
  spriteRenderer->setSprite(picture);

  const float width = picture->size.x;
  h = picture->size.y;
  // The hit area follows the picture only within limits: a width of 90 gives 70.2 and so a
  // half-width of 35.1, while a width of 50 gives 39, is raised to 60 and ends at 30.
  tempAttackW05 = std::clamp(width * 0.78f, 60.0f, 76.0f) * 0.5f;
  tempAttackX = object().localPosition().x - facing * std::clamp(width - tempAttackW05, 0.0f, 5.0f);
  placeGauge(width);

  hp = hpm = spawn.hp;
  atk = spawn.atk;
  statAnimeBaisoku = spawn.growSpeed;
  SetDisableSpriteRenderer();
  object().setActive(true);
}

// Clears what the previous enemy left behind. The height starts at 0 because growIn adds to the
// current scale.
void Enemy::beginLife() {
  isStartAnime = true;
  isDead = skillOugonka = false;
  deadType = DeadType::None;
  isDamageFrame = kaihukuTime = statAnimeTime = bounceSpeed_ = jmpTime = updateTime = 0;
  object().setLocalScale({1, 0});
  spriteRenderer->object().setLocalY(0);
  spriteRenderer->color = Color::white();
  gauge->setScaleX(1);
  setEnabled(true);
}

void Enemy::placeGauge(float width) {
  const float scale = soften<float>(width * 0.125f * 0.8f, kGaugeWidthKnees);
  const float y = Random::range(10.0f, 20.0f) + (std::min(h, 100.0f) + 65) * 0.5f;
  gaugeBack->setScaleX(scale);
  gaugeBack->setLocalPosition({-4 * scale, soften<float>(y, kGaugeHeightKnees)});
}

// Callers must check Isダメージ受付中 first: nothing here does, and a hit on a dead enemy would run its
// death again.
bool Enemy::ActDamage(const BigDoubleQOR& damage, DamageAveMana::DamageType damageType) {
  if (IsSpriteRendererEnabled()) showHit(damage);
  DamageAveMana::SetDamage(damage, damageType);
  hp.mainasu(damage);
  gauge->setScaleX(std::max(0.0f, GetHPWariai()));
  // Hits in quick succession hardly add up.
  const float bounce = bounceSpeed_ + kHitBounce;
  // From rest a hit gives 140. A hit at speed 100 gives 240 * 0.1 + 126 = 150, and further hits
  // level off near 156. The two branches meet at 140, so there is no jump between them.
  bounceSpeed_ = bounce > kHitBounce ? bounce * 0.1f + 126 : bounce;
  if (hp > 0.0) return false;

  if (IsSpriteRendererEnabled()) showRewards();
  startDying(DeadType::Myのダメージで死亡);
  manager().ActDeadEnemy(currentFloorIndex, enemyOrderIndex);
  return true;
}

void Enemy::showHit(const BigDoubleQOR& damage) {
  Vec2 at = object().localPosition();
  at.x += Random::range(-7.0f, 7.0f);
  at.y += (std::clamp(h, 40.0f, 120.0f) + 60) * 0.5f - Random::range(5.0f, 10.0f);
  MainGame::inst->effectC->OnDamegeText(damage, at, Effect::TextKind::ToEnemy);
  // Halving green and blue leaves a red tint. update counts it down and restores the colour, so
  // the component has to be enabled.
  spriteRenderer->color.g = spriteRenderer->color.b = 0.5f;
  isDamageFrame = kFlashSeconds;
  setEnabled(true);
}

void Enemy::showRewards() {
  Effect& effects = *MainGame::inst->effectC;
  const Vec2 at = object().localPosition();
  const BigDoubleQOR coins = manager().GetEnemyCoin(currentFloorIndex, enemyOrderIndex, isTakarabakoMonster, true);
  effects.OnGetCoin(at, h, coins, isTakarabakoMonster);
  effects.OnGetItem(at, getItemTimes);
  if (getGoldItemTimes > 0) effects.OnGetGoldItem(at, getItemTimes + 1);
}

// An enemy sealed while it grows in finishes growing first, because update tests isStartAnime
// before isDead.
void Enemy::startDying(DeadType type) {
  jmpTime = 0;
  bounceSpeed_ = kDeathBounce;
  isDead = true;
  deadType = type;
  setEnabled(true);
}

void Enemy::封印のため削除アニメーション開始() { startDying(DeadType::封印); }

void Enemy::discard() {
  isDead = true;
  object().setActive(false);
  for (const auto& child : object().children()) {
    // The gauge is not spared by name, so it has to hang below gaugeBack; as a direct child it
    // would be destroyed with the icons.
    const bool isDropIcon = child.get() != &spriteRenderer->object() && child.get() != gaugeBack;
    if (isDropIcon) child->destroy();
  }
  manager().takeBack(*this);
  expireHandles();
}

// Only a kill is reported for payment. A sealed enemy goes straight to discard.
void Enemy::DeleteUnit() {
  if (deadType == DeadType::Myのダメージで死亡) {
    manager().ActDeleteEnemyFromMyのダメージで死亡(currentFloorIndex, enemyOrderIndex, IsSpriteRendererEnabled(),
                                                   isTakarabakoMonster);
  }
  discard();
}

bool Enemy::GetAttackArea(float localX, float plusW) const {
  const float reach = tempAttackW05 * plusW;
  return localX > tempAttackX - reach && localX < tempAttackX + reach;
}

// The factor 0.95 keeps the point inside GetAttackArea, whose bounds are exclusive: with the
// middle at 100, a half-width of 30 and a walk direction of 1, the unit stops at 71.5, just past
// the edge at 70.
float Enemy::Get攻撃可能なX座標() const {
  return tempAttackX - static_cast<float>(walkDirection(currentFloorIndex)) * 0.95f * tempAttackW05;
}

bool Enemy::IsOutScreen() const { return !GameCamera::Camera10pInWorldY_GameObjs(object().localPosition().y); }

void Enemy::SetDisableSpriteRenderer() {
  const bool outside = IsOutScreen();
  if (outside == isDisableSpriteRenderer_OutScreen) return;
  isDisableSpriteRenderer_OutScreen = outside;
  spriteRenderer->setEnabled(!outside);
}

// A dead enemy is woken instead, or it would never shrink and reach DeleteUnit. Visibility is
// refreshed here because a sleeping enemy gets no update to do it.
void Enemy::setEnebleFlase() {
  if (isDead) {
    setEnabled(true);
  } else if (enabled() && !isStartAnime && bounceSpeed_ + jmpTime == 0) {
    setEnabled(false);
  }
  SetDisableSpriteRenderer();
}

void Enemy::kaihukuTimeFunc(float deltaTime) {
  if (isStartAnime || isDead) return;
  kaihukuTime = hp == hpm ? 0 : kaihukuTime + deltaTime;
  if (kaihukuTime > kRecoverySeconds) {
    // The gain follows the time really gathered, so a late call loses nothing: 3.6 s restores 0.12
    // of hpm. Full health holds the timer at 0, so the wait starts with the damage.
    hp.plu(hpm.getKakeru(kaihukuTime / kRecoverySeconds * kRecoveryShare));
    if (hp > hpm) hp = hpm;
    gauge->setScaleX(GetHPWariai());
    kaihukuTime = 0;
  }

  if (!skillOugonka || !IsSpriteRendererEnabled()) return;
  skillOugonkaTime += deltaTime;
  if (skillOugonkaTime > kGoldBlinkSeconds) {
    skillOugonkaTime = 0;
    spriteRenderer->color.b = skillOugonkaMode ? kDeepGold : kPaleGold;
    skillOugonkaMode = !skillOugonkaMode;
  }
}

void Enemy::skillOugonkaOn() {
  skillOugonka = true;
  skillOugonkaTime = 0;
  skillOugonkaMode = false;
  spriteRenderer->color.b = kDeepGold;
}

void Enemy::skillOugonkaOff() {
  skillOugonka = false;
  spriteRenderer->color.b = 1;
}

void Enemy::update() {
  if (MainGame::inst->pouse) return;
  updateTime += Time::deltaTime();
  if (updateTime <= (IsSpriteRendererEnabled() ? kShownInterval : kHiddenInterval)) return;
  const float elapsed = std::exchange(updateTime, 0);

  if (isStartAnime) {
    growIn(elapsed);
  } else if (isDead) {
    shrink(elapsed);
  }
  SetDisableSpriteRenderer();
  if (isDamageFrame > 0) {
    isDamageFrame -= elapsed;
    if (isDamageFrame <= 0) spriteRenderer->color.g = spriteRenderer->color.b = 1;
  }
}

// Scale and time both run at statAnimeBaisoku. At speed 1 the scale reaches 1 after 0.625 s, just
// before the time limit, and the enemy then snaps to exact height and floor.
void Enemy::growIn(float elapsed) {
  statAnimeTime += elapsed * statAnimeBaisoku;
  const float y = std::min(object().localPosition().y + elapsed * 15 * statAnimeBaisoku, currentFloorY);
  const float scale = object().localScale().y + elapsed * 1.6f * statAnimeBaisoku;
  isStartAnime = scale < 1 && statAnimeTime <= kLongestGrowIn;
  object().setLocalY(isStartAnime ? y : currentFloorY);
  object().setScaleY(isStartAnime ? scale : 1);
}

// Full size is gone in about 0.4 s. The colour darkens along with the scale.
void Enemy::shrink(float elapsed) {
  const float scale = object().localScale().y - 2.5f * elapsed;
  object().setLocalScale(scale);
  SetColorRGB(*spriteRenderer, scale);
  if (scale < 0.01f) DeleteUnit();
}

// The bounce. Its constants are per fixed step.
void Enemy::fixedUpdate() {
  // At rest the picture is on the ground: it cannot be in the air with no speed and no fall.
  if (isStartAnime || (bounceSpeed_ == 0 && jmpTime == 0) || MainGame::inst->pouse) return;
  GameObject& picture = spriteRenderer->object();
  float y = picture.localPosition().y;
  // A hit at rest starts with y at 0, so the first step only lifts: 140 * 0.043 = 6.02. The next
  // step falls by 1.13 and lifts by 5.81, giving 10.70.
  if (y > 0) {
    jmpTime += 0.1f;
    y += jmpTime * -1.15f * 9.81f;
    if (y < 0) y = jmpTime = bounceSpeed_ = 0;
  }
  if (!isDead && bounceSpeed_ != 0) {
    y += bounceSpeed_ * 0.043f;
    // Subtracting 0.01 brings the speed to exactly 0, which the test for rest needs. The fall time
    // then keeps the method running until the picture lands.
    bounceSpeed_ = std::max(0.0f, bounceSpeed_ * 0.965f - 0.01f);
  }
  picture.setLocalY(y);
}

}  // namespace quarvel

// A unit's blows, and what it takes in return.

#include "battle/effects/effects.h"
#include "battle/enemies/enemy.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "economy/bonus_boxes.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using DamageType = DamageAveMana::DamageType;
using Skills = SoldierSkillMana;
using SkillData = SolSkillDataMana::SkillData;

// The demon's blood acts on enemies with at least this share of their hit points.
constexpr float kFreshEnemy = 0.9f;
constexpr float kShadowWarpChance = 0.5f;
// Height above the floor at which a dash ends.
constexpr float kDashLandingHeight = 5;

// Between the skill's two factors, the lower being the likelier.
double swordSaintFactor() {
  const auto* skill = SolSkillDataMana::GetSolSkillData(SoldierID::i25剣聖, SolSkillName::剣聖の一撃＿＿);
  const float first = Random::value();
  const float second = Random::value();
  // Squaring the first draw pulls the luck down, to about 0.42 on average. With factors 2 and 8
  // and both draws at 0.5, the luck is 0.375 and the result 4.25.
  const double luck = 0.5f * first * first + 0.5f * second;
  return skill->GetParameter2Double(0) * luck + skill->GetParameter1Double(0) * (1 - luck);
}

// A jump that is longer than usual by `reach` also lasts a little longer.
float jumpSeconds(float reach, float usual) { return (0.3f * reach + 0.7f) * usual; }

}  // namespace

// A hit by a skill, in place of a plain one.
struct My::Blow {
  double factor;  // of the unit's attack
  // The enemy deals no damage in return.
  bool unanswered = false;
};

// The first skill that applies is the only one to act. A dash also arms nextAttackType, so that
// the unit's blow after it is a skill blow; with no target nothing is armed.
bool My::SkillHatudouTimingu_出現時と階段終了時() {
  const auto landingAt = [this](const Enemy& enemy) {
    return Vec2(enemy.Get攻撃可能なX座標(), currentFloorY + kDashLandingHeight);
  };

  if (Skills::Is兵士スキル_パラディン_ホーリーランス(*this)) {
    for (Enemy* enemy : Get階段登った直後の攻撃可能なEnemy配列()) {
      if (enemy) Skills::EffectAct_パラディン_ホーリーランス(*this, *enemy);
    }
    return true;
  }
  if (Skills::Is兵士スキル_白銀の騎士_神速(*this)) {
    if (Enemy* enemy = Get階段登った直後の攻撃可能なEnemy()) {
      // The knight itself is moved here, before the effect. The samurai below is not: its effect
      // only receives the landing point.
      object().setLocalPosition(landingAt(*enemy));
      Skills::EffectAct_白銀の騎士_神速(*this, landingAt(*enemy), *enemy);
      nextAttackType = AttackType::スキル攻撃_白銀の騎士_神速;
    }
    return true;
  }
  if (Skills::Is兵士スキル_侍_つばめがえし(*this)) {
    if (Enemy* enemy = Get階段登った直後の攻撃可能なEnemy()) {
      Skills::EffectAct_侍_つばめがえし(*this, landingAt(*enemy), *enemy);
      nextAttackType = AttackType::スキル攻撃_侍_つばめがえし;
    }
    return true;
  }
  return false;
}

void My::ActAttack(Enemy& enemy) {
  if (enemy.isDead || enemy.currentFloorIndex != currentFloorIndex) return;
  const bool blessed = Skills::Is兵士スキル_クルセイダー_聖騎士の加護();
  if (blessed) Skills::EffectAct_クルセイダー_聖騎士の加護(*this);
  // Only a blow at slot 0 can set off the sweep, and the sweep begins at slot 1, so the enemy
  // struck here isn't hit twice.
  if (myID == HeroID::im03魔人 && enemy.enemyOrderIndex == 0 && allAttackKakuritu > Random::value()) sweepFloor();

  const std::optional<Blow> blow = skillBlow(enemy);
  // A skill blow replaces the plain damage altogether, so the bonuses in plainDamage() don't add
  // to it. The floor's multiplier below applies to both.
  BigDoubleQOR damage = blow ? atk.getKakeru(blow->factor) : plainDamage(enemy);
  if (MyManager::myFloor_変身プリセンスナイト.contains(currentFloorIndex)) {
    damage.kakeru(SkillData::変身プリセンスナイト攻撃力倍率);
  }

  const BigDoubleQOR counter = blessed || (blow && blow->unanswered) ? BigDoubleQOR() : enemy.atk;
  if (enemy.ActDamage(damage, blow ? DamageType::スキル単体攻撃 : DamageType::通常攻撃)) {
    ActDamage_EnemyDead(counter, enemy);
  } else {
    ActDamage(counter, enemy);
  }
  // Raised last, since skillBlow() must still see 0 during the first blow of a life.
  ++attackCount;
}

void My::sweepFloor() {
  const FloorInfo& floor = FloorMana::FloorInfos[currentFloorIndex];
  for (int slot = 1; slot < floor.enemyTimes; ++slot) {
    Enemy* enemy = floor.enemyObjC[slot].get();
    // Swept enemies take the bare attack, without the floor's multiplier or the demon's blood.
    if (Enemy::Isダメージ受付中(enemy)) enemy->ActDamage(atk, DamageType::通常攻撃);
  }
  if (isShown_) MainGame::inst->effectC->OnAllAttack(object().localPosition(), muki, floor.enemyTimes);
}

BigDoubleQOR My::plainDamage(const Enemy& enemy) const {
  if (BoxRedExtraBonusMana::IsExtraBonusON()) return atk.getKakeru(KakeraParameMane::item63_GetBoxRedExtra_ATK);
  if (myID == HeroID::im03魔人 && MyManager::item61MazinnoTi > 0 && enemy.GetHPWariai() >= kFreshEnemy) {
    // The blood can only raise the damage. With a share of 0.05, an enemy of 1000 hit points takes
    // 50 from a demon whose attack is 30, and 80 from one whose attack is 80.
    return std::max(atk, enemy.hpm.getKakeru(MyManager::item61MazinnoTi));
  }
  return atk;
}

// The first skill that applies decides the blow. Null means a plain hit.
std::optional<My::Blow> My::skillBlow(Enemy& enemy) {
  if (Skills::Is兵士スキル_ローグ_クリティカル(*this)) {
    Skills::EffectAct_ローグ_クリティカル(*this, enemy);
    return Blow{SkillData::ローグ_クリティカル攻撃力倍率};
  }
  if (Skills::Is兵士スキル_剣聖_剣聖の一撃(*this, attackCount)) {
    const Blow blow{swordSaintFactor()};
    Skills::EffectAct_剣聖_剣聖の一撃(*this, enemy);
    return blow;
  }
  if (attackCount == 0 && Skills::Is兵士スキル_忍者_影ぬい(*this)) {
    Skills::EffectAct_忍者_影ぬい(*this, enemy);
    const auto* skill = SolSkillDataMana::GetSolSkillData(SoldierID::i02忍者, SolSkillName::影ぬい＿＿＿＿);
    return Blow{skill->GetParameter1Double(0), true};
  }
  // The armed attack is used up by reading it. It is read only if no skill above has answered, so
  // a critical hit leaves it armed for the next blow.
  switch (std::exchange(nextAttackType, AttackType::通常攻撃)) {
    case AttackType::スキル攻撃_侍_つばめがえし:
      return Blow{SkillData::忍者_つばめがし＿＿攻撃力倍率};
    case AttackType::スキル攻撃_白銀の騎士_神速:
      return Blow{SkillData::白銀の騎士_神速＿＿＿＿＿攻撃力倍率};
    case AttackType::通常攻撃:
      break;
  }
  return std::nullopt;
}

void My::takeCounterHit(const BigDoubleQOR& damage, Enemy& enemy, Vec2 textOffset) {
  if (isShown_) {
    // The offset is given for a unit facing right. With x = -10 the text appears 10 behind the
    // unit, whichever way it faces.
    const Vec2 at = object().localPosition() + Vec2(textOffset.x * static_cast<float>(muki), textOffset.y);
    MainGame::inst->effectC->OnDamegeText(damage, at, Effect::TextKind::ToUnit);
  }
  // An ignored hit uses up one of the counter, even if its damage is zero.
  if (mutekidame > 0) {
    --mutekidame;
  } else {
    hp.mainasu(damage);
  }
  if (hp > 0.0 || isDead) return;
  // A unit with life 2 gets its full hit points back the first time they run out, and dies the
  // second time.
  if (--life > 0) {
    hp = hpMax;
  } else {
    ActMyStartDead(enemy);
  }
}

void My::ActDamage(const BigDoubleQOR& damage, Enemy& enemy) {
  takeCounterHit(damage, enemy, {-10, 20});
  // A dying unit already has its own jump and pose from ActMyStartDead, which the knockback would
  // overwrite.
  if (isDead) return;
  const float reach = Random::range(0.8f, 1.25f);
  SetJump(static_cast<float>(-muki) * 76 * reach, 27 + 3 * Random::value(), jumpSeconds(reach, 0.43f));
  SetAnimeBack();
}

void My::ActDamage_EnemyDead(const BigDoubleQOR& damage, Enemy& enemy) {
  takeCounterHit(damage, enemy, {-20, 40});
  // A unit that is only dying still follows through.
  if (!isOn) return;

  if (myID == HeroID::im03魔人) {
    // The speed grows with each kill up to the limit: 100 with a share of 0.02 becomes 102.1.
    // SetSpeed() then derives the actual speed from it.
    tempSpeed = std::min(tempSpeedMax_魔神用変数, tempSpeed * (1 + MyManager::item60MazinnoKamen) + 0.1f);
    SetSpeed();
  }
  // A transformed black knight gets a second, independent chance. With an item chance of 0.1 it
  // warps in 1 - 0.9 * 0.5 = 55% of the cases. The warp takes the place of the hop forward.
  if (enemy.isFloorBoss &&
      (Random::value() < itemWarpOnEnemyKakuritu || (is変身_黒騎士影の力 && Random::value() < kShadowWarpChance))) {
    ActWarpOnEnemy();
    return;
  }
  const float reach = Random::range(0.95f, 1.05f);
  SetJump(static_cast<float>(muki) * 23 * reach, 10, jumpSeconds(reach, 0.25f));
}

void My::ActMyStartDead(Enemy& enemy) {
  // Set first, so that another hit on the dying unit can't start its death again.
  isDead = true;
  const float reach = Random::range(0.9f, 1.15f);
  SetJump(static_cast<float>(-muki) * 19 * reach, 20 + 3 * Random::value(), jumpSeconds(reach, 0.43f));
  SetAnimeDead();
  if (is変身_魔闘士戦神) {
    Skills::EffectAct_魔闘士_戦神_自爆(*this, enemy);
    // The war god skips the dying pose and frees its slot at once, so callers must check the unit
    // before they go on with it.
    DeleteUnit();
  }
}

}  // namespace quarvel

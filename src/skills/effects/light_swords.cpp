/*
 * Gathers swords around a swordsman and sends the whole volley at one enemy. UPD() adds a sword to
 * `ary` at intervals and, once the unit has an enemy to attack, gives the gathered ones their
 * target through SetEnemy() and counts from 0 again. From there a sword runs by itself: its
 * update() goes from circle() to fly() and ends with hit(). While circling, it reads its holder's
 * clock and count through the unit, so the volley shares one rotation and respaces itself when
 * another sword joins.
 */
#include "skills/effects/light_swords.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/numbers/easing.h"
#include "foundation/numbers/maths.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Seconds from being aimed: until the sword is red, until it points at its target, and until it is launched.
constexpr float kHeatTime = 0.18f;
constexpr float kTurnTime = 0.2f;
constexpr float kLaunchTime = 0.22f;
constexpr float kSecondsPerUnit = 0.0015f;

constexpr Color kCoolBlade{0.2f, 0.7f, 1};
constexpr Color kHotBlade{1, 0.1f, 0.3f};
constexpr Color kCoolInnerGlow{0.5f, 0.8f, 1};
constexpr Color kCoolOuterGlow{0, 1, 1};
constexpr Color kHotOuterGlow{1, 0.8f, 0.1f};

const SolSkillDataMana::SkillData& swordSkill() {
  return *SolSkillDataMana::GetSolSkillData(SoldierID::i16魔剣士, SolSkillName::光の剣＿＿＿＿);
}

}  // namespace

void SolSkill_HikarinoKen::ActEffect(My& unit, int index) {
  my = UnitLife(unit);
  createCount = index;
  time = rotaTime = targetTime = 0;
  r1 = Random::value();
  r2 = Random::value();
  localPos = Vec2(0);
  isScale = isEne = isFire = false;
  object().setLocalPosition(circlingPosition());
  object().setLocalScale(0);
  object().setRotation(0);
  tint(0);
  sr2_->color = kCoolInnerGlow;
  StartObj();
}

void SolSkill_HikarinoKen::SetEnemy(const Enemy& enemy, Vec2 target) {
  target_ = EnemySlot::of(enemy);
  // The point is fixed here: the sword flies to it even if the enemy moves on.
  targetPos = target;
  isScale = false;
  isEne = true;
}

void SolSkill_HikarinoKen::update() {
  const My* unit = my.get();
  // Comes first, since circlingPosition() and hit() use the unit without a check.
  if (!unit || !unit->_Data_MakensiHikarinoKen) return ReturnObj();
  time += Time::deltaTime();
  if (!isEne) {
    circle(*unit->_Data_MakensiHikarinoKen);
  } else if (fly()) {
    hit();
    return ReturnObj();
  }
  if (!isScale) grow();
  // Follows fly(), whose tint() overwrites the alphas. This one swings between 0.4 and 0.8, the
  // next between 0.1 and 0.4.
  sr2_->color.a = 0.2f * std::sin(10 * time * (0.2f * r1 + 0.8f)) + 0.6f;
  sr3_->color.a = 0.15f * std::sin(10 * time * (0.2f * r2 + 0.8f)) + 0.25f;
}

void SolSkill_HikarinoKen::circle(const Data_MakensiHikarinoKen& holder) {
  // One or two swords are spaced as if there were three, 120 degrees apart; five stand 72 degrees
  // apart.
  const auto places = static_cast<float>(std::max(holder.createIndex(), 3));
  const float radius = 2 * std::sin(6 * holder.kentime()) + 25;
  const float angle = 4 * holder.kentime() - 2 * kPi * static_cast<float>(createCount - 1) / places;
  // Closes a share of the gap per frame, rising to 0.4 after one second, so a new sword drifts out
  // from the centre and the ring adjusts without jumps.
  localPos = blend(localPos, radius * Vec2(std::cos(angle), std::sin(angle)), std::min(0.4f * time, 0.4f));
  object().setLocalPosition(circlingPosition());
}

bool SolSkill_HikarinoKen::fly() {
  rotaTime += Time::deltaTime();
  if (!isFire) {
    tint(std::min(rotaTime / kHeatTime, 1.0f));
    // Until the launch the start moves with the swordsman, and the flight time with the distance:
    // 400 units take 0.6 seconds.
    firstPos = circlingPosition();
    object().setLocalPosition(firstPos);
    isFire = rotaTime >= kLaunchTime;
    targetTimeMax = std::sqrt(QORMath::getLen2(firstPos, targetPos)) * kSecondsPerUnit;
  }
  if (isFire) {
    targetTime += Time::deltaTime();
    // Tested before the division, so a distance of zero counts as arrival.
    if (targetTime >= targetTimeMax) return true;
    const float progress = targetTime / targetTimeMax;
    const float eased = 0.5f * progress + 0.5f * QOREase::Evaluate(Ease::OutSine, progress, 1);
    object().setLocalPosition(blend(firstPos, targetPos, eased));
  }
  // The picture points up and to the right.
  const float aim = QORMath::GetAimPi(object().localPosition(), targetPos) - kPi / 4;
  object().setRotation(std::min(rotaTime / kTurnTime, 1.0f) * aim / kRadiansPerDegree);
  return false;
}

void SolSkill_HikarinoKen::hit() {
  Enemy* enemy = target_.target();
  // With no enemy in the slot the sword vanishes without a blow.
  if (!enemy) return;
  My& unit = *my.get();
  const BigDoubleQOR damage = kindAttack(SoldierID::i16魔剣士, swordSkill().GetParameter3Double());
  if (strikeEarnsWarp(*enemy, damage, unit.currentFloorIndex) && unit.isOn) unit.ActWarpOnEnemy();
}

void SolSkill_HikarinoKen::grow() {
  const float progress = std::min(1.4f * (isEne ? rotaTime : time), 1.0f);
  const float eased = QOREase::Evaluate(Ease::OutBack, progress, 1);
  object().setLocalScale(isEne ? 0.8f + 0.1f * eased : 0.8f * eased);
  isScale = progress >= 1;
}

void SolSkill_HikarinoKen::tint(float heat) {
  const Color blade = blend(kCoolBlade, kHotBlade, heat);
  sr__->color = sr2_->color = blade;
  sr11->color = sr12->color = blade.withAlpha(0.5f);
  sr3_->color = blend(kCoolOuterGlow, kHotOuterGlow, heat);
}

Vec2 SolSkill_HikarinoKen::circlingPosition() const {
  return my.get()->object().localPosition() + localPos + Vec2(0, My::h * 0.5f);
}

Data_MakensiHikarinoKen::Data_MakensiHikarinoKen() : createTime(Random::value()), kentime_(Random::value()) {
  SkillDataUpd();
}

void Data_MakensiHikarinoKen::SkillDataUpd() {
  createTimeMax = swordSkill().GetParameter1Float();
  createIndexMax = swordSkill().GetParameter2Int();
  createTimeBairitu = SoldierSkillMana::Is兵士スキル_魔剣士_ヘイスト_光の剣生成速度GetVal();
}

void Data_MakensiHikarinoKen::UPD(My& unit, float elapsed) {
  skillDataUpdTime += elapsed;
  if (skillDataUpdTime > 1) {
    skillDataUpdTime = 0;
    SkillDataUpd();
  }
  kentime_ += elapsed;

  if (createIndex_ < createIndexMax) {
    // Runs while there is room: with an interval of 2 and a haste of 1.5 a sword takes about 1.33
    // seconds.
    createTime += createTimeBairitu * elapsed;
    if (createTime >= createTimeMax) {
      createTime = 0;
      // `ary` has seven places and at() throws beyond them, so `createIndexMax` must not exceed 7.
      ary.at(createIndex_) = &SoldierSkillMana::EffectAct_魔剣士_光の剣(unit, createIndex_);
      ++createIndex_;
    }
  }

  const Enemy* enemy = createIndex_ > 0 ? unit.Get次攻撃予定の敵() : nullptr;
  if (!enemy) return;
  const Vec2 target(enemy->object().localPosition().x,
                    EnemyFloorManager::GetFloorY(enemy->currentFloorIndex) + enemy->h / 2.5f);
  // The count is reset while the span keeps its old length; the pointers left in `ary` are not
  // used again before they are overwritten.
  for (SolSkill_HikarinoKen* sword : std::span(ary).first(std::exchange(createIndex_, 0)))
    sword->SetEnemy(*enemy, target);
}

}  // namespace quarvel

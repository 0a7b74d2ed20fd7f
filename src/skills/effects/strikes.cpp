/*
 * Places and plays the pictures of single strikes between a unit and its enemy, and for two of
 * them also deals the damage. An ActEffect sets up its own object and then starts the animation
 * with play. The lance and the self-destruction blast store their target as a slot and look it up
 * again at the hit frame, so the damage may find nobody there. Their ActAttack is static and deals
 * the same damage without a picture.
 */
#include "skills/effects/strikes.h"

#include "battle/enemies/enemy.h"
#include "battle/units/unit.h"
#include "foundation/ids.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

constexpr int kLanceHitFrame = 1;
constexpr int kBlastHitFrame = 9;
constexpr double kBlastFactor = 100;

// A point `across` of the way from the unit to the enemy, and `up` of the way to half the enemy's height.
Vec2 between(const My& unit, const Enemy& enemy, float across, float up) {
  // The height starts from the unit's own y, not the enemy's: with the unit at y 2, `up` 0.6 and
  // an enemy 10 high, the point lies at 2 + 0.6 * 0.5 * 10 = 5.
  const Vec2 from = unit.object().localPosition();
  return {blend(from.x, enemy.object().localPosition().x, across), from.y + up * 0.5f * enemy.h};
}

// Puts a whirling strike just ahead of a point.
void whirlAhead(GameObject& strike, Vec2 at, const My& unit) {
  const auto facing = static_cast<float>(unit.muki);
  strike.setLocalPosition(at + Vec2(2 * facing, 3));
  strike.setScaleX(facing);
  strike.setRotation(randomTurn());
}

}  // namespace

void SolSkill_Critical::ActEffect(Vec2 position, float scale, std::optional<Color> color) {
  // Copies are reused, so the template's colour must be kept before the first tint overwrites it;
  // otherwise a call without a colour would show the previous tint.
  if (!ownColor_) ownColor_ = sr->color;
  sr->color = color.value_or(*ownColor_);
  object().setLocalPosition(position);
  object().setLocalScale(scale * 0.9f);
  object().setRotation(randomTurn());
  play(0.31f);
}

void SolSkill_Critical::ActEffect(const My& unit, const Enemy& enemy, float scale, std::optional<Color> color) {
  ActEffect(between(unit, enemy, 0.2f, 0.6f) + Vec2(0, 3), scale, color);
}

void SolSkill_TubameGaesi_Attack::ActEffect(const My& unit, const Enemy& enemy, float rotate, float plusY,
                                            Color color) {
  object().setLocalPosition(between(unit, enemy, 0.6f, 0.75f) + Vec2(0, plusY));
  object().setRotation(rotate);
  sr->flipX = unit.muki == 1;
  sr->color = color;
  play(0.3f);
}

void SolSkill_TubameGaesi_Attack::onFrame(int index) {
  static constexpr float kScales[] = {1, 1.2f, 1, 0.8f};
  // Frames after the fourth keep the scale that was set last.
  if (index < std::ssize(kScales)) object().setLocalScale(kScales[index]);
}

void SolSkill_Blood::ActEffect(Vec2 position, float rotate, bool flipX, float firstAlpha, float scale) {
  object().setLocalPosition(position);
  object().setRotation(rotate);
  object().setLocalScale(scale);
  sr->flipX = flipX;
  sr->color.a = firstAlpha;
  play(0.2f);
}

void SolSkill_Sinsoku_Attack::ActEffect(const My& unit) {
  whirlAhead(object(), unit.object().localPosition(), unit);
  play(0.5f);
}

void SolSkill_KenseiNoItigeki::ActEffect(const My& unit, const Enemy& enemy) {
  whirlAhead(object(), between(unit, enemy, 0.2f, 0.6f), unit);
  play(0.6f);
}

void SolSkill_KenseiNoItigeki::onFrame(int index) {
  sr1->setSprite(sps[index]);
  sr2->setSprite(sps[index]);
}

void SolSkill_HolyLance::ActEffect(My& unit, const Enemy& enemy) {
  my = UnitLife(unit);
  target_ = EnemySlot::of(enemy);
  isDamage = false;
  object().setLocalPosition(enemy.object().localPosition());
  play(0.6f);
}

void SolSkill_HolyLance::update() {
  const int index = advance();
  // With >= the hit still comes when a slow frame skips index 1, and the exchange lets it through
  // once per play. The flag is set even if the unit is gone, so that hit is lost, not postponed.
  if (index >= kLanceHitFrame && !std::exchange(isDamage, true)) {
    if (My* unit = my.get(); unit && unit->isOn) ActAttack(*unit, target_);
  }
  show(index);
}

void SolSkill_HolyLance::ActAttack(My& unit, EnemySlot slot) {
  Enemy* enemy = slot.target();
  if (!enemy) return;
  const auto* skill = SolSkillDataMana::GetSolSkillData(SoldierID::i12パラディン, SolSkillName::ホーリランス＿);
  const BigDoubleQOR damage = kindAttack(skill->soldierID, skill->GetParameter1Double());
  // The strike stands first so that it happens whatever the unit's state; isOn is read after it
  // and decides only the warp.
  if (strikeEarnsWarp(*enemy, damage, unit.currentFloorIndex) && unit.isOn) unit.ActWarpOnEnemy();
}

void SolSkill_SenzinZibaku::ActEffect(const My& unit, const Enemy& enemy) {
  target_ = EnemySlot::of(enemy);
  isDamage = false;
  const Vec2 from = unit.object().localPosition();
  // Unlike `between`, this blends the height from the unit's y to the enemy's middle.
  const Vec2 to = enemy.object().localPosition() + Vec2(0, 0.5f * enemy.h);
  object().setLocalPosition({blend(from.x, to.x, 0.35f), blend(from.y, to.y, 0.6f)});
  object().setRotation(randomTurn());
  play(1.1f);
}

void SolSkill_SenzinZibaku::update() {
  const int index = advance();
  // No unit is kept here, so the blast hits even when the one that set it off has gone.
  if (index >= kBlastHitFrame && !std::exchange(isDamage, true)) ActAttack(target_);
  show(index);
}

void SolSkill_SenzinZibaku::ActAttack(EnemySlot slot) {
  Enemy* enemy = slot.target();
  if (!enemy) return;
  BigDoubleQOR damage = kindAttack(SoldierID::i30魔闘士, kBlastFactor);
  applyAngelBonus(damage, slot.floorIndex);
  enemy->ActDamage(damage, DamageAveMana::DamageType::スキル単体攻撃);
}

}  // namespace quarvel

/*
 * Styles are parsed and checked once from a table, and a burst keeps its own copy of its row.
 * ActEffect resets a pooled burst. From then on update grows it in steps and afterwards hands over
 * to the frame clock of StripEffect, which stands still during the growth. The blow falls once the
 * damage frame is reached, and the last frames dim the layers.
 */
#include "skills/effects/bursts.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/text/table_file.h"

namespace quarvel {
namespace {

constexpr float kHeight = 55;
constexpr int kGrowthSteps = 16;

FloorBurst::Style readStyle(const TableFile::Row& row) {
  const std::vector<float> alphas = row.reals("alphas");
  if (alphas.size() != 3) row.refuse("alphas must be three, one to each layer");
  // The negated test also catches NaN, which fails both comparisons.
  if (std::ranges::any_of(alphas, [](float alpha) { return !(alpha >= 0 && alpha <= 1); })) {
    row.refuse("alphas must be from 0 to 1");
  }
  const FloorBurst::Style style{
      .alphas = {alphas[0], alphas[1], alphas[2]},
      .growthTime = row.real("growthTime"),
      .timeMax = row.real("timeMax"),
      .damageFrame = row.integer("damageFrame"),
      .damageShare = row.number("damageShare"),
      .fadingFrames = row.integer("fadingFrames"),
      .fadeFactor = row.real("fadeFactor", 0, 1),  // it dims the layers' opacity, itself from 0 to 1
  };
  if (!(style.growthTime > 0 && style.timeMax > 0)) row.refuse("growthTime and timeMax must be above 0");
  if (style.damageFrame < 0 || style.fadingFrames < 0) row.refuse("damageFrame and fadingFrames cannot be negative");
  if (!(style.damageShare >= 0)) row.refuse("damageShare cannot be negative");
  return style;
}

}  // namespace

std::map<std::string, FloorBurst::Style, std::less<>> FloorBurst::readStyles(const TableFile& table) {
  std::map<std::string, Style, std::less<>> styles;
  for (const TableFile::Row& row : table) {
    // A second row of the same name leaves the first in the map and is refused, so no row silently
    // replaces another.
    if (!styles.emplace(row.text("burst"), readStyle(row)).second) row.refuse("the burst has a row already");
  }
  return styles;
}

const FloorBurst::Style& FloorBurst::styleOf(std::string_view name) {
  // It has to be declared before the styles, which are read from it, and it stays alive because a
  // failed lookup is refused through it.
  static const TableFile table = TableFile::asset("tables/bursts.tsv");
  static const auto styles = readStyles(table);
  const auto style = styles.find(name);
  if (style == styles.end()) table.refuse(fmt::format("there is no burst {}", name));
  return style->second;
}

void FloorBurst::checkStyles() {
  for (const std::string_view name : {kDragonBurst, kFlashBurst}) styleOf(name);
}

void FloorBurst::ActEffect(int floorIndex) {
  enemyFloorIndex = floorIndex;
  isDamage = false;
  time2 = 0;
  object().setLocalPosition({0, EnemyFloorManager::GetFloorY(floorIndex) + kHeight});
  object().setLocalScale(0);
  setAlphas(1);
  play(style_.timeMax);
}

void FloorBurst::update() {
  time2 += Time::deltaTime();
  if (time2 < style_.growthTime) return grow(time2 / style_.growthTime);
  if (std::exchange(tempIndex2, kNotGrowing) != kNotGrowing) {
    object().setLocalScale(1);
    object().setRotation(0);
    for (SpriteRenderer* layer : layers) layer->object().setRotation(0);
  }
  const int index = advance();
  // A slow frame can skip indices, hence >= and a flag that lets the blow fall once. It comes
  // before show, which may return the object to its pool.
  if (index >= style_.damageFrame && !std::exchange(isDamage, true)) strike();
  show(index);
}

void FloorBurst::grow(float progress) {
  const int step = static_cast<int>(progress * kGrowthSteps);
  // New angles are drawn only when the step changes, not on every update: progress 0.30 and 0.31
  // both give step 4, and 0.32 gives step 5.
  if (std::exchange(tempIndex2, step) == step) return;
  object().setRotation(Random::range(0.0f, 360.0f));
  for (SpriteRenderer* layer : layers) layer->object().setRotation(Random::range(0.0f, 360.0f));
  object().setLocalScale(growthScale(progress));
  setAlphas(growthAlpha(step));
}

void FloorBurst::onFrame(int index) {
  for (SpriteRenderer* layer : layers) {
    if (layer != sr) layer->setSprite(sps[trailingFrame(index)]);
    // It runs once for a frame that is shown, so the dimming adds up: with 10 frames, 3 fading
    // ones and a factor of 0.5, frames 7, 8 and 9 have 0.5, 0.25 and 0.125 of the alphas set
    // before.
    if (index >= std::ssize(sps) - style_.fadingFrames) layer->color.a *= style_.fadeFactor;
  }
}

void FloorBurst::setAlphas(float factor) {
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i]->color.a = style_.alphas[i] * factor;
}

void FloorBurst::strike() const {
  BigDoubleQOR damage;
  for (int id = 0; id < kSoldierKinds; ++id) {
    if (const dataMyPrame& kind = MyManager::GetSolParame(id); kind.lv >= 1) damage.plu(kind.atk);
  }
  damage.kakeru(style_.damageShare);
  for (const Ref<Enemy>& enemy : MyManager::GetEnemys(enemyFloorIndex)) {
    if (Enemy::Isダメージ受付中(enemy.get())) enemy->ActDamage(damage, DamageAveMana::DamageType::スキル全体攻撃);
  }
}

float SolSkill_Senkou::growthScale(float progress) const {
  const float scale = (0.6f + 0.4f * progress) * progress;
  // This keeps the start from being too small to see: progress 0 gives 0.1 and not 0. Both
  // branches meet at 0.2, so the size does not jump.
  return scale < 0.2f ? scale * 0.5f + 0.1f : scale;
}

}  // namespace quarvel

/*
 * Links unit ids, unit types and pictures, and decides how often a unit is updated. Soldiers are
 * handled by their id range, while the hero kinds share one table that is searched by type or by
 * id. The update pace comes from two further tables, one for shown and one for hidden units, each
 * read by speed.
 */
#include "battle/units/unit_tools.h"

#include <span>

#include "foundation/ids.h"

namespace quarvel {
namespace {

using UnitType = My::UnitType;

struct HeroKind {
  UnitType type;
  int id;
  UnitFrames HeroGraMane::*frames;
};

constexpr HeroKind kHeroKinds[] = {
    {UnitType::勇者, HeroID::im01勇者, &HeroGraMane::hero},
    {UnitType::バーサーカー, HeroID::im02バーサーカー, &HeroGraMane::hero},
    {UnitType::魔神, HeroID::im03魔人, &HeroGraMane::hero3},
    {UnitType::妖精LV1, HeroID::im09妖精LV1, &HeroGraMane::hero2},
    {UnitType::妖精LV2, HeroID::im10妖精LV2, &HeroGraMane::hero2b},
};

// The type must have a row, as the search result is dereferenced unchecked; callers branch off 兵士
// first.
const HeroKind& heroKind(UnitType type) { return *std::ranges::find(kHeroKinds, type, &HeroKind::type); }

// Slowest first: a row holds up to and including its speed.
struct PaceRow {
  float speed;
  MyTool::Pace pace;
};

constexpr float kAnySpeed = std::numeric_limits<float>::infinity();

constexpr PaceRow kShownPaces[] = {
    {190, {0.033f, 0.075f}}, {240, {0.031f, 0.075f}},       {290, {0.029f, 0.07f}}, {340, {0.027f, 0.07f}},
    {390, {0.025f, 0.06f}},  {430, {0.023f, 0.06f}},        {460, {0.022f, 0.05f}}, {490, {0.021f, 0.05f}},
    {520, {0.02f, 0.045f}},  {kAnySpeed, {0.019f, 0.045f}},
};

constexpr PaceRow kHiddenPaces[] = {
    {230, {0.12f, 0.14f}}, {270, {0.11f, 0.13f}},  {310, {0.1f, 0.12f}},  {350, {0.09f, 0.11f}},
    {380, {0.08f, 0.1f}},  {410, {0.072f, 0.1f}},  {440, {0.064f, 0.1f}}, {470, {0.056f, 0.1f}},
    {500, {0.05f, 0.09f}}, {520, {0.044f, 0.09f}}, {540, {0.04f, 0.08f}}, {kAnySpeed, {0.036f, 0.08f}},
};

}  // namespace

int MyTool::GetID(const dataMyPrame& param, UnitType unitType) {
  return unitType == UnitType::兵士 ? param.id : heroKind(unitType).id;
}

std::optional<UnitType> MyTool::typeOf(int id) {
  if (id >= 0 && id < kSoldierKinds) return UnitType::兵士;
  const HeroKind* kind = std::ranges::find(kHeroKinds, id, &HeroKind::id);
  if (kind == std::end(kHeroKinds)) return std::nullopt;
  return kind->type;
}

const UnitFrames& MyTool::GetHeroGra(int id, UnitType unitType, const HeroGraMane& heroGraMane) {
  return unitType == UnitType::兵士 ? heroGraMane.getSoldier(id) : heroGraMane.*heroKind(unitType).frames;
}

MyTool::Pace MyTool::GetUpd更新頻度(float speed, bool isShown) {
  // The infinite last row ends the search for speeds above the other rows. A shown unit at 240
  // stops at the 240 row, one at 241 at the 290 row.
  const PaceRow* row = isShown ? kShownPaces : kHiddenPaces;
  while (speed > row->speed) ++row;
  return row->pace;
}

}  // namespace quarvel

/*
 * Turns an item's level into the value of its effect, and that value into the shop texts. The
 * level is capped, bonus levels are added on request, the table's formula gives a raw value, and
 * certain items then have it damped, replaced or multiplied; a learnt soldier skill scales the
 * result last. The texts run this path with and without power-ups and show the difference as the
 * bonus. Bonus levels and skill are looked up at each call, so finished texts go stale when either
 * changes.
 */
#include "economy/items/item_value.h"

#include "economy/items/power_up.h"
#include "engine/text/number_format.h"
#include "foundation/ids.h"
#include "foundation/numbers/knees.h"
#include "foundation/text/localisation.h"
#include "skills/skill_table.h"

namespace quarvel {

namespace {

// The slopes are floats, and the values depend on it.
constexpr Knee<double> kPlainGearDamping[] = {
    {25e3, 0.88f, 3e3}, {50e3, 0.82f, 9e3}, {100e3, 0.76f, 24e3}, {500e3, 0.7f, 150e3},
    {1e6, 0.6f, 400e3}, {10e6, 0.6f, 4e6},  {100e6, 0.6f, 40e6},
};
constexpr Knee<double> kSuccessorDamping[] = {
    {25e3, 0.88f, 3e3},  {50e3, 0.825f, 8250},      {100e3, 0.77f, 23e3}, {500e3, 0.715f, 137500},
    {1e6, 0.63f, 370e3}, {10e6, 0.64f, 3600000.25}, {100e6, 0.65f, 35e6},
};

// The first levels of the plain armour and sword, from level 1.
constexpr double kPlainGearValues[] = {30,  65,  100, 140, 185, 230, 280, 330,  385,
                                       460, 535, 610, 690, 770, 850, 935, 1030, 1130};
// The levels at which the starting coins quadruple.
constexpr int kStartCoinSteps[] = {10, 50, 100, 500, 1000, 5000, 10000, 50000, 100000};

bool isPlainGear(int id) { return id == ItemID::i01大地の鎧＿ || id == ItemID::i02クレイモア; }
bool isSuccessor(int id) { return id >= ItemID::i29フルプレート && id <= ItemID::i32トマホーク; }

// Damps the value and rounds it down to a multiple of 5.
double damped(double value, std::span<const Knee<double>> knees) {
  value = std::floor(soften(value, knees));
  // A damped 1237.8 is floored to 1237 and then loses the remainder 2, giving 1235.
  return value - std::fmod(value, 5);
}

double tableValue(const ItemData_DO& row, double level) {
  const double line = std::trunc(row.plusLimitLine);
  if (line == 0) return row.plusPara * level + row.plusPara2 * level * (level - 1) * 0.5;
  return level < line ? row.plusPara * level : row.plusPara * line + row.plusLimitPara * (level - line);
}

double shapedValue(const ItemData_DO& row, double level) {
  double value = tableValue(row, level);
  if (isPlainGear(row.itemID)) {
    // Level 18 takes the last listed value, 1130; level 0 and levels from 19 on use the damped
    // formula.
    const bool listed = level >= 1 && level <= std::ssize(kPlainGearValues);
    return listed ? kPlainGearValues[static_cast<int>(level) - 1] : damped(value, kPlainGearDamping);
  }
  if (isSuccessor(row.itemID)) return damped(value, kSuccessorDamping);

  switch (row.itemID) {
    case ItemID::i21デュランダル:
    case ItemID::i22ミスティルテイン:
      // The steps build on each other, so above level 75 only a quarter of the raw growth remains.
      // A raw 100 at level 80 becomes 82.5, then 81.25.
      if (level > 45) value = value * 0.5 + 32.5;
      if (level > 75) value = value * 0.5 + 40;
      return value;
    case ItemID::i36金の箱:
      // Level 100 has passed three steps, so the value is multiplied by 4 * 4 * 4 = 64.
      for (const int step : kStartCoinSteps) value *= level >= step ? 4 : 1;
      return value;
    case ItemID::i46ファイアーソード: {
      // The table's value is dropped here. Level 3 gives 3 * 2 + 40 * 3 = 126.
      const auto swords = static_cast<float>(level);
      return swords * (swords - 1) + 40 * swords;
    }
    default:
      return value;
  }
}

// The soldier skill that strengthens the item, once it has been learnt.
const SolSkillDataMana::SkillData* learntSkillOf(int itemID) {
  const auto* skill = SolSkillDataMana::GetSolSkillDataアイテム強化系(itemID);
  return skill && skill->GetCurrentSkillLV() >= 1 ? skill : nullptr;
}

// Up to the next hundredth. The slack keeps 3 x 0.2, a hair above 0.6, from showing as 0.61.
double roundedUp(double value) {
  constexpr double kSlack = 1e-6;
  return std::max(0.0, std::ceil(value * 100 - kSlack) / 100);
}

bool isShownWithUnits(int id, double value) {
  if (isPlainGear(id) || isSuccessor(id) || id == ItemID::i36金の箱 || id == ItemID::i46ファイアーソード) return true;
  return value > 1e7 || (value >= 1000 && value == std::floor(value));
}

}  // namespace

// Keeps a pointer to the row, which must outlive the item. The texts stay empty until
// SetShopStrData runs.
ItemParame::ItemParame(int level, const ItemData_DO& row)
    : itemID(row.itemID), itemData_DO(&row), lv(level), lvmax(row.max) {}

double ItemParame::GetParaP1(int level, bool okGaibuPowerUp) const {
  if (!okGaibuPowerUp) return shapedValue(*itemData_DO, capped(level));

  const double bonusLevels = ItemGaibuPowerUPMana::GetGaibuPlusLV(itemID);
  // Bonus levels are added after the cap, so they can exceed the maximum: level 12 with maximum 10
  // and 3 bonus levels counts as 13.
  const double value = shapedValue(*itemData_DO, capped(level) + bonusLevels);
  const auto* skill = learntSkillOf(itemID);
  return skill ? value * skill->GetParameter1Double(0) : value;
}

double ItemParame::GetParaP2(int level) const {
  return itemID == ItemID::i46ファイアーソード ? 5.0 * capped(level) : 0;
}

void ItemParame::SetShopStrData() {
  name = L::levelled(GetName(), std::to_string(lv));
  setumei = L::g_item(fmt::format("con{}setu", itemID));

  const double value = roundedUp(GetParaP1(lv, false));
  // The plain value picks the notation once, so the bonus is written in the same style even when
  // it is much smaller.
  const auto written = [&, units = isShownWithUnits(itemID, value)](double number) {
    const std::string shown = units ? L::Tani(number) : L::decimal(formatNumber(number));
    return itemData_DO->prameAtoStr == "%" ? L::percent(shown) : shown + itemData_DO->prameAtoStr;
  };

  paraStr_NoGaibu = itemID == ItemID::i46ファイアーソード ? "+" + L::percent(L::Tani(getParaP2())) + "\n" : "";
  if (!itemData_DO->prameMaeStr.empty()) paraStr_NoGaibu += L::g(itemData_DO->prameMaeStr);
  paraStr_NoGaibu += written(value);

  paraStr = paraStr_NoGaibu;
  if (ItemGaibuPowerUPMana::GetGaibuPlusLV(itemID) > 0 || learntSkillOf(itemID)) {
    paraStr += fmt::format(" <color=#66DDFF>(+{})</color>", written(roundedUp(getParaP1() - value)));
  }
}

}  // namespace quarvel

/*
 * Shows one soldier kind's stats, each with the sum that produces it, and the row of its skill
 * buttons. The helpers at the top turn the recorded steps of a stat into text and leave out those
 * that add nothing. Open and update both end in draw, which rebuilds everything and notes the sum
 * of skill levels it has drawn. update compares that sum with the current one, so a level gained
 * in the skill window above appears without reopening. soldierID also serves as the sign that the
 * window is open.
 */
#include "screens/skills/soldier_window.h"
#include "screens/widgets/window.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/main_game.h"
#include "battle/sprites/unit_sprites.h"
#include "economy/upgrades/upgrades.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"

namespace quarvel {
namespace {

// A factor of a stat as a percentage; nothing for one that does not raise it. Items' factors grow large, skills' stay
// near 1.
std::string itemFactor(double factor) {
  // Rounded down to a whole percentage: 2.349 becomes 234. A factor of 1 or less gives an empty
  // string, which callers use to see whether there is anything to explain.
  return factor > 1 ? " x " + L::percent(L::Tani(std::floor(factor * 100))) : "";
}

template <class T>
std::string skillFactor(T factor) {
  // Keeps one decimal, since a factor such as 1.025 would lose half a percent as a whole number:
  // it gives 102.5.
  return factor > 1 ? " x " + L::percent(L::decimal(formatFixed(factor * 100, 1))) : "";
}

// The value, and under it in small print how it comes about.
std::string explained(const std::string& value, const std::string& sum) {
  // The size tag is left open, so all that follows stays small. The result must therefore be the
  // last thing in its text.
  return fmt::format("{}<size=76%>\n  = {}", value, sum);
}

std::string hitPointText(const dataMyPrame& stat) {
  const std::string factors = itemFactor(stat.hp_history2) + itemFactor(stat.hp_history3) +
                              skillFactor(stat.hp_history4) + skillFactor(stat.hp_history5);
  // With no factor at work the sum would only repeat the value, so the value stands alone.
  return factors.empty() ? L::Tani(stat.hp) : explained(L::Tani(stat.hp), L::Tani(stat.hp_history1) + factors);
}

std::string attackText(const dataMyPrame& stat) {
  // The factors start one place later than for hit points, because atk_history2 holds an amount
  // that is added, not multiplied.
  const std::string factors = itemFactor(stat.atk_history3) + itemFactor(stat.atk_history4) +
                              skillFactor(stat.atk_history5) + skillFactor(stat.atk_history6);
  const bool hasBonus = stat.atk_history2 > 0;
  if (!hasBonus && factors.empty()) return L::Tani(stat.atk);
  const std::string base = L::Tani(stat.atk_history1);
  return explained(L::Tani(stat.atk),
                   (hasBonus ? fmt::format("( {} + {} )", base, L::Tani(stat.atk_history2)) : base) + factors);
}

std::string speedText(const dataMyPrame& stat) {
  const std::string value = L::decimal(formatFixed(stat.speed / 100, 2));
  const std::string factors = skillFactor(stat.speed_history2) + skillFactor(stat.speed_history3);
  // The base is divided by 100 just like the value, so both sides of the sum are in the same unit.
  return factors.empty() ? value : explained(value, L::decimal(formatFixed(stat.speed_history1 / 100, 2)) + factors);
}

}  // namespace

void SoldierDetailWindow::Open(int id) {
  // Must be set before draw, which looks up the stats and skills by it.
  soldierID = id;
  showWindow(
      *this, [this] { BUTTON_close(); }, FieldTouch::Blocked);
  draw();
}

void SoldierDetailWindow::BUTTON_close() {
  // Stops update from redrawing a hidden window, and keeps the invalid id away from the skill
  // table.
  soldierID = kClosed;
  hideWindow(*this, FieldTouch::Blocked);
}

// Only redraws: the skill window that lies on top must keep the back key.
void SoldierDetailWindow::update() {
  if (soldierID != kClosed && SolSkillDataMana::GetSolSkillData(soldierID).GetSumLv() != tempSkillSumLv) draw();
}

void SoldierDetailWindow::draw() {
  const dataMyPrame& stat = MainGame::inst->parameMane->GetMyLVStat(soldierID);
  icoImage->sprite = MainGame::inst->heroGraMane->getSoldier(soldierID, HeroGraMane::kIconFrame);
  textName->setText(stat.solName);
  textLV->setText(std::to_string(stat.lv));
  textHP->setText(hitPointText(stat));
  textATK->setText(attackText(stat));
  textSPEED->setText(speedText(stat));

  const std::string crystals = "<size=125%>" + L::GetIcoスキル青() + L::GetIcoスキル赤() + "</size>";
  textSolSkillSetumei->setText(QORStr::Rep(L::g("兵士スキルは強化アイテム[0]で強化できます。"), "[0]", crystals));
  // The second asterisk is fully transparent and only indents its line to match the one above.
  textSolItemSetumei->setText(fmt::format("<size=88%>{}\n<alpha=#00>*</color>{}</size>", L::g("*未実装です。"),
                                          L::g("兵士アイテムは特定の兵士を強化します。")));

  SoldierDetailWindow_SkillP::showRow(soldierID, soldierSkillButtonP, *skillRow, soldierSkillButtonList);
  // Noted after the row is drawn; update stays idle until the sum differs from this.
  tempSkillSumLv = SolSkillDataMana::GetSolSkillData(soldierID).GetSumLv();
}

}  // namespace quarvel

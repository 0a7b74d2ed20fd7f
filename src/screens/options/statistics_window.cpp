/*
 * Fills a page with hero figures and a grid of items, and builds a popup text that explains the
 * attack bonus. Opening the page rebuilds the grid and the hero figures, while the general figures
 * are rewritten by a separate update that does nothing while the page is hidden. What the player
 * does not have yet appears as question marks or blacked-out icons. The explanation takes nothing
 * from the page: it is worked out afresh from the item data at each press.
 */
#include "screens/options/statistics_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/sound_effects.h"
#include "battle/sprites/icons.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ids.h"
#include "foundation/scene/scene_tools.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

constexpr std::string_view kUnknown = "?  ?  ?  ?  ?";

constexpr int kMostLargeRows = 4;
constexpr float kLargeRowPitch = 68.55f;
constexpr float kSmallRowPitch = 62;
constexpr float kGridMargins = 30 - 4.55f;

// What one item adds to the attack.
struct AttackItem {
  int id;
  double percent;
  std::string shown;

  bool isOwned() const { return ItemFuncExtends::GetItemLV(id) != 0; }
  // A percent of 25 gives a factor of 1.25.
  double factor() const { return 1 + percent / 100; }
  // Its term of a formula; nothing while the item is not owned.
  std::string term(std::string_view sign) const { return isOwned() ? fmt::format(" {} {}", sign, shown) : ""; }
};

AttackItem attackItem(int id, double percent) { return {id, percent, L::percent(L::Tani(percent))}; }
AttackItem attackItem(int id) { return attackItem(id, KakeraParameMane::GetDataFromID(id)->getParaP1()); }

std::string heading(const std::string& text) { return fmt::format("{}<b>{}</b>\n", L::g("■"), text); }
std::string unknownLine() { return fmt::format(" {}\n", kUnknown); }
// Turns a factor back into a bonus: 1.5 is shown as 50 percent.
std::string resultLine(double factor) { return " = " + L::percent(L::Tani(factor * 100 - 100)) + "\n"; }

void showValue(Text& text, bool isKnown, const BigDoubleQOR& value) {
  text.setText(isKnown ? L::Tani(value) : std::string(kUnknown));
}

}  // namespace

void InfoWindow::start() {
  // Narrows the labels for English and French; other languages keep the full width.
  const float squeeze = L::IsContry(kEnglish) ? 0.98f : L::IsContry(kFrench) ? 0.84f : 1;
  for (Text* label : {atkLabel1, atkLabel2, atkLabel3}) {
    label->setText(L::gTMP("攻撃力"));
    label->object().setScaleX(squeeze);
  }
}

void InfoWindow::infoStart() {
  infoSetItem();
  showHeroes();
}

void InfoWindow::infoUpdFunc() {
  if (!object().activeInHierarchy()) return;
  // The labels are set only while the text is still empty; the values are rewritten at each call.
  if (windowInfoText->text().empty()) windowInfoText->setText(MainParameMana::getInfoTitle());
  windowInfoAnsText->setText(MainParameMana::getInfoData());
}

void InfoWindow::showHeroes() {
  const BigDoubleQOR& hp = MyManager::getLvMyHeroParame().hp;
  const BigDoubleQOR& attack = MyManager::getLvMyHeroParame().atk;
  const double strength = myManaC->item7BaersakaNouryoku;
  // One number unlocks both: 1 shows the berserker, and 2 or more the demon as well.
  const bool hasBerserker = myManaC->getHeroBsakaMazinNum() >= 1;
  const bool hasDemon = myManaC->getHeroBsakaMazinNum() >= 2;

  showValue(*heroHP, true, hp);
  showValue(*heroATK, true, attack);
  showValue(*basakaHP, hasBerserker, hp.getKakeru(strength * 3));
  showValue(*basakaATK, hasBerserker, attack.getKakeru(strength * 5));
  // The demon's figures join a part that grows with the strength to a fixed multiple of the hero's
  // own: a strength of 2 gives 36 times the hero's hit points plus 14 times.
  showValue(*mazinHP, hasDemon, hp.getKakeru(strength * 18).plu(hp.getKakeru(14)));
  showValue(*mazinATK, hasDemon, attack.getKakeru(strength * 10).plu(attack.getKakeru(5)));
  basakaIm->color = hasBerserker ? basakaColor : Color::black();
  mazinIm->color = hasDemon ? Color::white() : Color::black();
}

void InfoWindow::infoSetItem() {
  // The cells of the earlier opening go first, or a second set would be laid over them.
  for (GameObject* old : cells_) old->destroy();
  cells_.clear();

  const int owned = ItemFuncExtends::GetItemIdTypeSum();
  // Rounds up: 25 items need 3 rows, so 4 are laid out with up to 44 large cells, and the grid is
  // 4 x 68.55 + 25.45 = 299.65 high. From 45 items, which need 5 rows, the small cells and the
  // lower row pitch are used.
  const int ownedRows = (owned + kColumns - 1) / kColumns;
  const int rows = ownedRows + 1;  // One more, of question marks.
  const bool isLarge = ownedRows <= kMostLargeRows;
  const float rowPitch = isLarge ? kLargeRowPitch : kSmallRowPitch;
  SetH(*itemGrid, rowPitch * rows + kGridMargins);
  itemGrid->object().setActive(owned > 0);

  // Stops at getItemSyuMaxTimes(), so the last row may be only partly filled.
  const int count = std::min(KakeraParameMane::getItemSyuMaxTimes(), rows * kColumns);
  for (int index = 0; index < count; ++index) {
    InfoItem& cell = (isLarge ? infoItemObj : infoItemMiniObj).instantiate(itemGrid->object());
    const int row = index / kColumns;
    // Index 13 falls in column 2 of row 1, both counted from 0. The column pitch is the same for
    // both cell sizes; only the row pitch differs.
    cell.object().setLocalPosition(firstPos + Vec2(index % kColumns * kColumnPitch, -rowPitch * row));
    fillCell(cell, index, index < owned);
    cells_.push_back(&cell.object());
  }
  maskObj->moveToFront();
}

void InfoWindow::fillCell(InfoItem& cell, int index, bool isOwned) const {
  cell.hatenaImage->object().setActive(!isOwned);
  cell.icoImage->object().setActive(isOwned);
  cell.lv->object().setActive(isOwned);
  if (!isOwned) return;

  // The index is a place among the owned items, and the id found there picks the sprite. An id
  // outside the sprite list hides the whole cell instead of reading past the list.
  const int id = ItemFuncExtends::GetItemID(index);
  if (id < 0 || id >= std::ssize(skillTounokakeraGraMane->item)) return cell.object().setActive(false);
  cell.icoImage->sprite = skillTounokakeraGraMane->item[id];
  cell.lv->setText(QORStr::Rep(L::g("[0]LV"), "[0]", std::to_string(ItemFuncExtends::GetItemLV(id))));
}

// Four items add up to a base, the pot multiplies it, and two more multiply it for soldiers of high levels.
std::string InfoWindow::attackExplanation() {
  const AttackItem first = attackItem(ItemID::i02クレイモア);
  const AttackItem second = attackItem(ItemID::i30フランベルジュ);
  const AttackItem third = attackItem(ItemID::i32トマホーク);
  // This sword's share of the attack is its second parameter, not the first one that
  // attackItem(id) takes.
  const AttackItem fireSword = attackItem(ItemID::i46ファイアーソード,
                                          KakeraParameMane::GetDataFromID(ItemID::i46ファイアーソード)->getParaP2());
  const double potPercent = KakeraParameMane::getPara48_49_50_tubo(ItemID::i48火の壺＿＿);
  const AttackItem pot{ItemID::i48火の壺＿＿, potPercent, L::percent(L::decimal(formatNumber(potPercent)))};
  const AttackItem from1000 = attackItem(ItemID::i35覚醒ソード);
  const AttackItem from10000 = attackItem(ItemID::i38覚醒ソード1);

  std::string text = heading(L::g("装備アイテム"));
  for (const AttackItem& item : {first, second, third, fireSword, pot, from1000, from10000}) {
    const std::string& name = ItemDataMana::GetItemData_DO(item.id).GetName();
    text += item.isOwned() ? fmt::format(" {} ( {} )\n", name, item.shown) : unknownLine();
  }

  // These four add up before anything multiplies them: 10, 20, 5 and 5 percent give 1.4. The
  // percents are summed without asking for ownership, while term() leaves unowned items out, so
  // the formula matches the result only as long as an unowned item's percent is 0.
  const double base = 1 + (first.percent + second.percent + third.percent + fireSword.percent) / 100;
  std::string formula = fmt::format("  ( {}{}{}{} ){}", first.shown, second.term("+"), third.term("+"),
                                    fireSword.term("+"), pot.term("x"));
  text += "\n" + heading(L::g("基本値")) + formula + "\n " + resultLine(base * pot.factor());

  double factor = base;
  // Each tier builds on the one before, since formula and factor are captured by reference, so the
  // 1000 tier has to be added before the 10000 one. The factor leaves the pot out until the result
  // is shown: a base of 1.4, a tier item of 20 percent and a pot of 50 percent give 1.4 x 1.2 x
  // 1.5 = 2.52, shown as 152 percent.
  const auto addTier = [&](const std::string& title, const AttackItem& item) {
    formula += item.term("x");
    factor *= item.factor();
    text += "\n" + heading(title);
    text += item.isOwned() ? formula + "\n" + resultLine(factor * pot.factor()) : unknownLine();
  };
  addTier(L::g("1000LV以上の兵士"), from1000);
  addTier(L::g("10000LV以上の兵士"), from10000);
  return text;
}

void InfoWindow::kougekiryokuSetumeiButtonON() {
  AudioSound::Sound_System_Ok();
  CommonPopWindow* popup =
      OverloadWindowMana::ComMesageButton1(L::g("攻撃力_見出し"), attackExplanation(), L::gTMP("閉じる"));
  popup->SetWH(720, 700);
  popup->SetTextAutoMax(20);
  popup->SetLineSpacing(-10);
}

}  // namespace quarvel

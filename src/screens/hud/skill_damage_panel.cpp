/*
 * Draws a panel that folds and unfolds on a tap. applyLayout moves the views to one of two fixed
 * layouts and then fills in the texts, while update compares the bonus, its cap and the language
 * with the last values about twenty times a second and redraws when needed. The figures are read
 * from DamageAveMana at each redraw, and only the folded state's inputs are remembered.
 */
#include "screens/hud/skill_damage_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/sound_effects.h"
#include "battle/damage_meter.h"
#include "engine/frame_time.h"
#include "engine/text/number_format.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"

namespace quarvel {
namespace {

constexpr float kRefreshSeconds = 0.05f;
constexpr float kFoldSeconds = 0.01f;
constexpr double kBracketPercent = 80;  // the size of the brackets round a share, against the text's

// The values that differ between the two states. The tables below fill it by position, so a new or
// moved field must be changed in both.
struct Layout {
  Vec2 panelSize;
  float triangleAngle;
  float triangleY;
  Vec2 iconPosition;
  float iconScale;
  Vec2 titlePosition;
  Vec2 titleSize;
  const char* titleKey;
  float valueY;
};

constexpr Layout kFolded{{180, 86}, -135, 15, {-43, -23}, 1, {30, -23}, {100, 46}, "スキルダメージボーナス省略", -58};
constexpr Layout kUnfolded{{210, 305}, 45, 6, {-68, -30}, 1.1f, {24, -30}, {134, 46}, "スキルダメージボーナス", -82};

void setAnchoredY(RectTransform& rect, float y) { rect.setAnchoredPosition({rect.anchoredPosition().x, y}); }

// One average under its caption, after a gap of that share of a line.
std::string averageLines(int gapPercent, std::string_view captionKey, const BigDoubleQOR& average) {
  return fmt::format("<size={}%>\n\n</size><size=82%>{}</size>\n{}", gapPercent, L::g(captionKey), L::Tani(average));
}

// What an average adds to the bonus. It is dimmed while the sum is cut to the item's cap.
std::string bonusShare(double percent) {
  const std::string share =
      "<size=92%>+</size>" + QORStr::Rep(L::percent(L::decimal(formatFixed(percent, 1))), "%", "<size=92%>%</size>");
  // The language's brackets after the average, a size smaller: " (+1.5%)", " ( +1.5% )" in Japanese, "（+1.5%）" in
  // Chinese.
  const std::string brackets = QORStr::Rep(L::g("[0]（[1]）"), "[0]", "");
  // Without a "[1]" in the translation, find returns npos. Cut to the size, that puts the whole
  // text before the share and leaves the tail empty; the second min keeps substr from starting
  // past the end, which would throw.
  const auto slot = std::min(brackets.find("[1]"), brackets.size());
  const std::string text = QORStr::RT_Size(brackets.substr(0, slot), kBracketPercent) + share +
                           QORStr::RT_Size(brackets.substr(std::min(slot + 3, brackets.size())), kBracketPercent);
  // With a cap of 50, parts of 30 and 25 are dimmed, while 30 and 20 reach the cap exactly and are
  // not.
  const bool capped = DamageAveMana::SpeedBounusUi1 + DamageAveMana::SpeedBounusUi2 > DamageAveMana::SpeedBounusMax;
  return capped ? "<alpha=#C0>" + text + "</color>" : text;
}

std::string averagesText() {
  // The current average carries no share. The first part of the bonus stands beside this run's
  // best and the second beside the all-time best.
  return fmt::format("<align=\"center\">{}</align>", L::g("平均ダメージ")) +
         averageLines(32, "現在_平均ダメージ", DamageAveMana::damageAve_＿＿スキル攻撃_表示用()) +
         averageLines(45, "今回最高_平均ダメージ", DamageAveMana::damageAve_＿＿スキル攻撃_表示用_今回最大()) +
         bonusShare(DamageAveMana::SpeedBounusUi1) +
         averageLines(45, "過去最高_平均ダメージ", DamageAveMana::damageAve_＿＿スキル攻撃_表示用_最高最大()) +
         bonusShare(DamageAveMana::SpeedBounusUi2);
}

}  // namespace

void TopUiSolSkillBounus::start() { applyLayout(); }

void TopUiSolSkillBounus::update() {
  sinceRefresh_ += Time::deltaTime();
  if (sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0;
  const Folded now{DamageAveMana::SpeedBounusUi, DamageAveMana::SpeedBounusMax, L::gcountryNum};
  // The averages are not part of the snapshot, so the unfolded panel is redrawn at every refresh.
  // The exchange stands first so that the snapshot is also kept up to date while unfolded.
  if (std::exchange(folded_, now) != now || !isMini) refreshTexts();
}

void TopUiSolSkillBounus::ButtonAct() {
  isMini = !isMini;
  applyLayout();
  AudioSound::Sound_System_Ok_Mini();
}

void TopUiSolSkillBounus::applyLayout() {
  const Layout& layout = isMini ? kFolded : kUnfolded;
  // Only the panel's size is tweened; the other values jump at once.
  tweenSizeDelta(object().rect(), layout.panelSize, kFoldSeconds).ease(Ease::OutBack);
  sankakuImg->object().setRotation(layout.triangleAngle);
  setAnchoredY(sankakuImg->rect(), layout.triangleY);
  itemIcoImg->rect().setAnchoredPosition(layout.iconPosition);
  itemIcoImg->object().setLocalScale(layout.iconScale);
  titleTxt->rect().setAnchoredPosition(layout.titlePosition).setSizeDelta(layout.titleSize);
  titleTxt->setText(L::g(layout.titleKey));
  setAnchoredY(valTxt->rect(), layout.valueY);
  brImg->setEnabled(!isMini);
  dameTxt->setEnabled(!isMini);
  // Without this, the averages would appear with their old text until the next refresh.
  refreshTexts();
}

void TopUiSolSkillBounus::refreshTexts() {
  // A cap of 0 means that the item is missing, so the panel asks for it instead of showing a
  // bonus.
  if (DamageAveMana::SpeedBounusMax <= 0) {
    valTxt->setText("<size=30%>\n</size>" + QORStr::RT_Size(L::g("アイテムが必要です"), 90));
  } else {
    const std::string bonus =
        L::labelled(L::g("移動速度"), "+" + L::percent(L::decimal(formatFixed(DamageAveMana::SpeedBounusUi, 1))));
    valTxt->setText(isMini ? bonus : QORStr::RT_Size(bonus, 120));
  }
  if (!isMini) dameTxt->setText(averagesText());
}

}  // namespace quarvel

/*
 * Lays out one page of daily rewards and plays the change in the player's streak. Open() turns the
 * streak into a page and a panel, has the panels work out and show their rewards, and then marks
 * the past days. A streak that has dropped appears with its old marks, which fade from the last
 * back to the first before the first panel is highlighted; otherwise the current panel is
 * highlighted straight away. Days are counted from 0 in the code and shown from 1.
 */
#include "screens/rewards/login_calendar.h"
#include "screens/widgets/window.h"

#include "economy/login_bonus.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "screens/windows/popup.h"

namespace quarvel {

namespace {

constexpr int kTopBookLevel = 3;
constexpr float kMarkAlpha = 0.5f;

std::string dayLabel(int day) { return QORStr::Rep(L::gTMP("[0]日目"), "[0]", std::to_string(day + 1)); }

std::string gainsText(const LoguinBonusPlusDayPanalOne& today) {
  std::string text = fmt::format("{}\n {} x {}", L::gTMP("以下を獲得しました"), L::GetIcoクリスタル(), today.getCry);
  const std::pair<std::string, int> extras[] = {{L::GetIco赤宝箱(), today.getRed},
                                                {L::GetIco金宝箱Lv2(), today.GetGold},
                                                {L::GetIcoスキル青(), today.GetSolSkillCrystalAoCount},
                                                {L::GetIcoスキル赤(), today.GetSolSkillCrystalAkaCount}};
  // Stopping at the first extra loses nothing, as setRewards() gives no day more than one.
  for (const auto& [icon, count] : extras) {
    if (count > 0) return text + fmt::format("      {} x {}", icon, count);
  }
  return text;
}

}  // namespace

// Clears the counts first, because a panel is filled again at each opening. A level below 1 leaves
// them at 0, and one above 3 counts as 3. On day 9, at level 2 and page 12, the crystals are 14 +
// 2 = 16 and getRed is 3 + 1 = 4.
void LoguinBonusPlusDayPanalOne::setRewards(int day, int level, int page) {
  getCry = getRed = GetGold = GetSolSkillCrystalAoCount = GetSolSkillCrystalAkaCount = 0;
  if (level < 1) return;
  level = std::min(level, kTopBookLevel);
  const auto byLevel = [level](int first, int second, int third) {
    return std::array{first, second, third}[level - 1];
  };
  // Some rewards grow by one every few pages.
  const auto growth = [page](int pagesPerStep, int most) { return std::min(page / pagesPerStep, most); };
  // Level 2 on page 20 gives 4 + 1 = 5; from page 40 on the growth stays at 2.
  const int skillCrystals = byLevel(3, 4, 5) + growth(20, 2);

  switch (day) {
    case 1:
    case 6:
    case 11:
      getCry = byLevel(8, 9, 10);
      GetSolSkillCrystalAoCount = skillCrystals;
      break;
    case 3:
    case 8:
      getCry = byLevel(12, 14, 15);
      GetSolSkillCrystalAkaCount = skillCrystals;
      break;
    case 4:
      getCry = byLevel(12, 14, 15);
      getRed = byLevel(1, 3, 5);
      break;
    case 9:
      getCry = byLevel(12, 14, 15) + growth(5, 5);
      getRed = byLevel(2, 3, 5) + growth(10, 5);
      break;
    case 12:
      getCry = byLevel(15, 18, 20);
      break;
    case 13:
      getCry = 20;
      GetSolSkillCrystalAkaCount = skillCrystals;
      break;
    case 14:
      getCry = 20 + growth(1, 5);
      // The level has been capped above, so this is 3 at most.
      GetGold = level;
      break;
    default:
      getCry = byLevel(8, 9, 10);
  }
}

void LoguinBonusPlusDayPanalOne::Set(int day, int buleItemLV, int page) {
  setRewards(day, buleItemLV, page);
  for (Image* icon : icoImageA) icon->object().setActive(false);

  const std::pair<const Sprite*, int> extras[] = {{goldSp, GetGold},
                                                  {solSkillCrystalAoSp, GetSolSkillCrystalAoCount},
                                                  {solSkillCrystalAkaSp, GetSolSkillCrystalAkaCount},
                                                  {redSp, getRed}};
  // The first extra above 0 shares the panel with the crystals in the paired slots. Without one,
  // the crystals take the slot meant for a lone reward.
  for (const auto& [sprite, count] : extras) {
    if (count <= 0) continue;
    icoImageA[kSecondReward]->sprite = sprite;
    showSlot(kPairedCrystal, getCry);
    showSlot(kSecondReward, count);
    return;
  }
  showSlot(kLoneCrystal, getCry);
}

void LoguinBonusPlusDayPanalOne::showSlot(Slot slot, int count) {
  icoImageA[slot]->object().setActive(true);
  kazuTextA[slot]->setText(fmt::format("x{}", count));
}

void LoguinBonusPlusDayPanalOne::SetDay(int day) { dayText->setText(dayLabel(day)); }

void LoguinBonusPlusDayPanalOne::CurrentOnAnime() {
  delayedCall(*this, 0.1f, [this] {
    // Brought forward as it starts to grow, so that at 1.3 times its size it is drawn over its
    // neighbours.
    object().moveToFront();
    tweenScale(object(), Vec2(1.3f), 0.5f).ease(Ease::InCirc);
    tweenColor(*backUIImage, Color::white(), 0.5f);
  });
}

void LoguinBonusPlusWindow::Open(int parentRenzoku, int renzoku, int buleItemLV) {
  // Has to come before gainsText(), which reads the counts that Init() makes the panels work out.
  Init(buleItemLV, renzoku / kDays);
  SetDay(renzoku);
  currentPanel_ = panelOneA[renzoku % kDays];
  titleText->setText(
      QORStr::Rep(QORStr::Rep(L::g("[0]（[1]）"), "[0]", L::g("デイリーボーナス")), "[1]", dayLabel(renzoku)));
  setumeiText->setText(gainsText(*currentPanel_));

  showWindow(
      *this, [this] { BUTTON_Close(); }, FieldTouch::Blocked, OpenSound::None);

  if (renzoku < parentRenzoku) {
    // The old streak's last day is marked too, hence the + 1. In the other branch the current day
    // stays unmarked and is animated instead.
    resetPanels(parentRenzoku % kDays + 1);
    fadeBrokenStreak(parentRenzoku);
  } else {
    resetPanels(renzoku % kDays);
    currentPanel_->CurrentOnAnime();
  }
}

void LoguinBonusPlusWindow::Init(int buleItemLV, int page) {
  updateTimeText->setText(LoginBonusMana::dayTurnText());
  for (int day = 0; day < kDays; ++day) panelOneA[day]->Set(day, buleItemLV, page);
}

void LoguinBonusPlusWindow::SetDay(int renzoku) {
  // The integer division drops to the first day of the page, from which the labels run on.
  for (int day = 0; day < kDays; ++day) panelOneA[day]->SetDay(renzoku / kDays * kDays + day);
}

void LoguinBonusPlusWindow::resetPanels(int markedDays) {
  for (int day = 0; day < kDays; ++day) {
    LoguinBonusPlusDayPanalOne& panel = *panelOneA[day];
    // An earlier opening may have left a panel enlarged and recoloured, or its mark faded to 0, so
    // these are restored before an animation starts.
    panel.object().setLocalScale(1);
    panel.backUIImage->color = baseBackUIImageColor;
    panel.overUIImage->color.a = kMarkAlpha;
    panel.overUIImage->object().setActive(day < markedDays);
  }
}

void LoguinBonusPlusWindow::fadeBrokenStreak(int parentRenzoku) {
  const float fade = parentRenzoku < 5 ? 0.4f : parentRenzoku < 10 ? 0.375f : 0.35f;
  float delay = parentRenzoku < 2 ? 0.12f : 0.6f;
  Tween last;
  // Each fade starts as the one before it ends: an old streak of 3 fades panels 3, 2, 1 and 0 at
  // 0.6, 1.0, 1.4 and 1.8 seconds and is done at 2.2. The loop reaches panel 0 even when that is
  // the only one marked, so last holds a tween by the time onComplete() is called on it.
  for (int day = parentRenzoku % kDays; day >= 0; --day, delay += fade) {
    last = tweenAlpha(*panelOneA[day]->overUIImage, 0, fade).ease(Ease::InCirc).delay(delay);
  }
  last.onComplete([first = panelOneA[0]] { first->CurrentOnAnime(); });
}

void LoguinBonusPlusWindow::BUTTON_Setume() {
  const std::string text = fmt::format(
      "{0} LV1\n  - {1}\n\n{0} LV2\n  - <size=95%>{2}\n</size>\n{0} LV3\n  - <size=95%>{2}\n</size>  - <size=95%>{3}",
      L::gTMP("予言の書"), L::gTMP("ログインボーナスを強化する"), L::gTMP("獲得できる数を増や"),
      L::gTMP("ログインしなくても、"));
  CommonPopWindow* help = OverloadWindowMana::ComMesageButton1(L::gTMP("デイリーボーナス"), text, L::gTMP("閉じる"));
  help->SetTextSize(23);
  help->SetWH(610, 530);
}

void LoguinBonusPlusWindow::BUTTON_Close() { hideWindow(*this, FieldTouch::Blocked); }

}  // namespace quarvel

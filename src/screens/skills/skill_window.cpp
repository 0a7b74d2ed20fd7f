/*
 * Runs the window of a single soldier skill, both as an offer to raise it and as the announcement
 * of a random gain. Both ways lead through OpenOnlyInfo, which first clears the remains of an
 * earlier reveal, then fills in texts and pictures, and starts the animation last. ActLvup and
 * OpenRandomGet spend a crystal, raise a level and then open the window again to show the result.
 * The enabled state of the backdrop doubles as the record of which of the two modes is on.
 */
#include "screens/skills/skill_window.h"
#include "screens/widgets/window.h"

#include <fmt/format.h>

#include <tuple>

#include "app/audio/sound_effects.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "screens/skills/skill_icon.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

using Crystal = SaveDatMediator::AddSolSkillType;

// Seconds into the reveal at which the skill is named.
constexpr float kNamedAt = 0.9f;

}  // namespace

void SolSkillDetailWindow::OpenOnlyInfo(bool isOnlyInfo, int soldierID, int skillIndex) {
  skillData = &SolSkillDataMana::GetSolSkillData(soldierID, skillIndex);
  showWindow(
      *this, [this] { Close(); }, FieldTouch::Blocked);

  // Has to come before the pictures are set: it whitens the portrait, which SetSkillUi then
  // blackens again for a locked soldier.
  settle();
  lvUpBtn->object().setActive(isOnlyInfo);
  // SetumeiPlusLv1 reads this flag to tell an offer from a reveal.
  windowKuroBackImage->setEnabled(isOnlyInfo);
  titleTxt->setText(isOnlyInfo ? L::g("兵士スキル") : L::g("強化しました"));
  SetumeiCurrentLv();
  showOffer();
  SoldierDetailWindow_SkillP::SetSkillUi(*skillData, *icoImage, *icoGrayScaleImage, unitImage, *icoBackImage);
  // Copies the sprite that SetSkillUi has just chosen, so it cannot move above that call.
  titleIco->sprite = unitImage->sprite;
  // Comes last because it takes the colours the pictures have now as the ones to fade to.
  if (!isOnlyInfo) reveal();
}

void SolSkillDetailWindow::settle() {
  // Without this, reopening the window within 0.9 seconds of a reveal would still play the old
  // fanfare.
  fanfare_.kill();
  for (GameObject* part : {windowRtf, &closeBtn->object(), &hatenaBtn->object()}) {
    // A tween stopped halfway leaves its target at an in-between scale, so the final value is set
    // by hand. The pictures and texts below are treated likewise.
    killTweens(*part);
    part->setLocalScale(1);
  }
  for (Image* picture : {icoImage, unitImage}) {
    killTweens(*picture);
    picture->color = Color::white();
  }
  for (Text* text : {skillLvName, skillSetumei}) {
    killTweens(*text);
    text->color.a = 1;
  }
}

// First the soldier lights up, then the icon, then the words. A locked soldier stays a silhouette.
void SolSkillDetailWindow::reveal() {
  windowRtf->setLocalScale(0);
  tweenScale(*windowRtf, Vec2(1), 0.15f).ease(Ease::InQuart);
  const auto lightUp = [](Image& picture, float delay) {
    // The exchange blackens the picture and yields its former colour as the target. For a locked
    // soldier that colour is black already, so the tween changes nothing.
    tweenColor(picture, std::exchange(picture.color, Color::black()), 0.4f).ease(Ease::InSine).delay(delay);
  };
  // The soldier brightens from 0.2 to 0.6 seconds and the icon from 0.5 to 0.9, which is when the
  // words, the buttons and the fanfare set in.
  lightUp(*unitImage, 0.2f);
  lightUp(*icoImage, 0.5f);
  for (Text* text : {skillLvName, skillSetumei}) {
    text->color.a = 0;
    tweenAlpha(*text, 1, 0.15f).ease(Ease::InSine).delay(kNamedAt);
  }
  for (ButtonW* button : {closeBtn, hatenaBtn}) {
    button->object().setLocalScale(0);
    tweenScale(button->object(), Vec2(1), 0.3f).ease(Ease::OutBack).delay(kNamedAt);
  }
  fanfare_ = delayedCall(*this, kNamedAt, AudioSound::Sound_System_BunusGet);
}

void SolSkillDetailWindow::showOffer() {
  const int crystals = SaveDatMediator::GetSolSkillCrystal青();
  // Needs both a crystal and a level left to gain. ActLvup checks the same two things again before
  // it raises anything.
  lvUpBtn->interactable = crystals > 0 && !skillData->IsMaxLv();
  if (skillData->IsMaxLv()) {
    lvUpBtn->buttonTMP->setText(fmt::format("<size=90%>{}</size>", L::g("最大レベル")));
    solSkillCrystalSetumei->setText(L::g("最大レベルに到達しました。") + '\n' +
                                    L::g("アップデートまでお待ちください。"));
    return;
  }
  lvUpBtn->buttonTMP->setText(fmt::format("<size=85%>{}{}</size>\n{}", L::GetIcoスキル青(), crystals, L::g("強化")));
  solSkillCrystalSetumei->setText(
      QORStr::Rep(L::g("青いスキル強化石[0]でスキルを強化できます。"), "[0]", L::GetIcoスキル青()) + '\n');
}

void SolSkillDetailWindow::SetumeiCurrentLv() {
  // The pointer is null until the window has first been opened.
  if (!skillData) return;
  skillLvName->setText(fmt::format("<size=80%>LV</size><size=90%>{}\n</size>{}", skillData->GetCurrentSkillLV(),
                                   skillData->GetSkillName()));
  skillSetumei->setText(skillData->GetSkillSetumei());
}

void SolSkillDetailWindow::SetumeiPlusLv1() {
  // There is no next level to preview at the maximum, and a reveal, with its backdrop off, keeps
  // showing the level just reached.
  if (!skillData || skillData->IsMaxLv() || !windowKuroBackImage->enabled()) return;
  skillLvName->setText(fmt::format("<color=#40D0FF><size=80%>LV</size><size=90%>{}</color>\n</size>{}",
                                   skillData->GetCurrentSkillLV() + 1, skillData->GetSkillName()));
  skillSetumei->setText(skillData->GetSkillSetumei(1));
}

void SolSkillDetailWindow::ActLvup() {
  // The maximum is tested first, so a finished skill never costs a crystal.
  if (skillData->IsMaxLv() || !SaveDatMediator::UseSolSkillCrystal青()) return;
  std::ignore = skillData->AddCurrentSkillLV(1, Crystal::Aoi);  // below the maximum, as checked, it always rises
  AudioSound::Sound_System_Buy();
  // Opening again redraws the level, the crystals left and the button, which turns itself off if
  // that was the last crystal or the last level.
  OpenOnlyInfo(true, skillData->soldierID, skillData->skillIndex);
}

void SolSkillDetailWindow::OpenRandomGet() {
  if (SaveDatMediator::GetSolSkillCrystal赤() < 1) return;
  const SolSkillDataMana::SkillData* skill = SolSkillDataMana::GetRandomSkillNoMaxLv();
  // The order matters: with no skill to raise, the chain stops before the red crystal is spent,
  // and without a crystal spent no level is added.
  if (skill && SaveDatMediator::UseSolSkillCrystal赤() && skill->AddCurrentSkillLV(1, Crystal::Aka)) {
    OpenOnlyInfo(false, skill->soldierID, skill->skillIndex);
  }
}

// Leaves skillData set; the next opening replaces it and resets the animated parts through settle.
void SolSkillDetailWindow::Close() { hideWindow(*this, FieldTouch::Blocked); }

void SolSkillDetailWindow::ActSetume() {
  const std::string text = fmt::format(
      "{}\n - {}\n\n{}\n - {}\n\n<size=92%>{}\n{}\n</size><size=85%>{}</size>",
      QORStr::Rep(L::g("青いスキル強化石[0]"), "[0]", L::GetIcoスキル青()), L::g("選択したスキルを強化できます。"),
      QORStr::Rep(L::g("赤いスキル強化石[1]"), "[1]", L::GetIcoスキル赤()), L::g("ランダムなスキルを強化します。"),
      L::g("強化アイテムはランキング報酬などで獲得できます。"), L::g("低確率で500階以上にも出現するときがあります。"),
      L::g("*アップデートで増える予定です。海外はアップデートで追加します"));
  CommonPopWindow* help = OverloadWindowMana::ComMesageButton1(L::g("兵士スキル"), text, L::g("閉じる"));
  // The box is sized by hand for each language because the translated text differs in length.
  const Vec2 size = L::IsContry(kSpanish) ? Vec2(620, 580) : L::IsContry(kEnglish) ? Vec2(600, 620) : Vec2(580, 580);
  help->SetTextSize(22);
  help->SetWH(size.x, size.y);
  AudioSound::Sound_System_Ok();
}

}  // namespace quarvel

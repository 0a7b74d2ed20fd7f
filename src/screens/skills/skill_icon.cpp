/*
 * Draws soldier skills as icons, for the skill buttons and for the windows that show the same
 * pictures. showRow makes and reuses the buttons of one soldier kind and calls ReInit on each,
 * which binds it to its skill and draws it through SetSkillUi. A press then goes through ActBtn to
 * the skill window, using the skill bound last. SetSkillUi and showPortrait keep no state, so
 * other windows call them with images of their own.
 */
#include "screens/skills/skill_icon.h"

#include <fmt/format.h>

#include "battle/main_game.h"
#include "battle/sprites/unit_sprites.h"
#include "battle/units/unit_manager.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "screens/effects/gradient.h"
#include "screens/skills/skill_window.h"
#include "screens/widgets/button.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

// The two ends of a back plate's gradient, by SolSkillType.
constexpr Color kTypeColors[][2] = {
    {{0.5896226f, 0.9117117f, 1}, {0.01568627f, 0.7879462f, 1}},
    {{1, 0.5775495f, 0.01568627f}, {1, 0, 0.1900075f}},
    {{0.01568627f, 0.7879462f, 1}, {0, 0.600625f, 1}},
    {{0.8487871f, 0.01568627f, 1}, {1, 0, 0.6582108f}},
    {{0.5696216f, 0.8207547f, 0.2284176f}, {0.2923795f, 0.754717f, 0.2812389f}},
};

// A gap parts the three status skills from the kind's own.
constexpr float kButtonPitch = 72;
constexpr int kStatusSkills = 3;
constexpr float kGroupGap = 12;

}  // namespace

void SoldierDetailWindow_SkillP::ReInit(int soldierID, int skillIndex) {
  // ActBtn reads through this pointer, so a button has to pass through ReInit before it can be
  // pressed.
  skill_ = &SolSkillDataMana::GetSolSkillData(soldierID, skillIndex);
  btn->object().setName(fmt::format("skill.{}.{}", soldierID, skillIndex));
  lv->setText(fmt::format("<size=90%>LV </size>{}", skill_->GetCurrentSkillLV()));
  SetSkillUi(*skill_, *icoImage, *icoGrayScaleImage, nullptr, *icoBackImage);
}

void SoldierDetailWindow_SkillP::ActBtn() const {
  MainGame::inst->windowUIMana->_SolSkillDetailWindow->OpenOnlyInfo(true, skill_->soldierID, skill_->skillIndex);
}

void SoldierDetailWindow_SkillP::showRow(int soldierID, const Prefab<SoldierDetailWindow_SkillP>& prefab,
                                         GameObject& parent, std::vector<SoldierDetailWindow_SkillP*>& buttons) {
  const auto count = static_cast<int>(SolSkillDataMana::GetSolSkillData(soldierID).skillDatas.size());
  // Starts at the number of buttons already there, so only missing ones are made. Each is shifted
  // once, from the prefab's own position, and keeps its place when the row is reused for another
  // kind.
  for (auto index = static_cast<int>(buttons.size()); index < count; ++index) {
    GameObject& made = buttons.emplace_back(&prefab.instantiate(parent))->object();
    // The gap counts from the fourth button on: index 2 moves by 144, index 3 by 216 + 12 = 228.
    const float shift = kButtonPitch * static_cast<float>(index) + (index >= kStatusSkills ? kGroupGap : 0);
    made.setLocalX(made.localPosition().x + shift);
  }
  for (int index = 0; index < std::ssize(buttons); ++index) {
    // A button beyond the kind's skills has no data to show, so it is hidden without a ReInit and
    // kept for a kind with more skills.
    if (index < count) buttons[index]->ReInit(soldierID, index);
    buttons[index]->object().setActive(index < count);
  }
}

void SoldierDetailWindow_SkillP::SetSkillUi(const SolSkillDataMana::SkillData& skill, Image& icon, Image& greyIcon,
                                            Image* portrait, Image& back) {
  icon.sprite = greyIcon.sprite = skill.ico();
  greyIcon.object().setActive(!skill.isLearnt());
  if (portrait) showPortrait(*portrait, skill.soldierID);

  back.color = skill.isInForce() ? Color::white() : Color::black();
  // Every back plate passed in needs the gradient component, and the skill type must be one of the
  // five rows of kTypeColors.
  auto& gradient = *back.object().get<Feldry::UI::UIGradient2>();
  gradient.LinearColor1 = kTypeColors[static_cast<int>(skill.skillType)][0];
  gradient.LinearColor2 = kTypeColors[static_cast<int>(skill.skillType)][1];
}

void SoldierDetailWindow_SkillP::showPortrait(Image& portrait, int soldierID) {
  portrait.sprite = MainGame::inst->heroGraMane->getSoldier(soldierID, HeroGraMane::kIconFrame);
  const bool isUnlocked = MyManager::GetSolParame(soldierID).lv > 0;
  // A colour tween still running would paint over the black and give the locked soldier away, so
  // it is stopped first.
  if (!isUnlocked) killTweens(portrait);
  portrait.color = isUnlocked ? Color::white() : Color::black();
}

}  // namespace quarvel

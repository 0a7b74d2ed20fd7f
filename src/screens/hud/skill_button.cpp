/*
 * Turns the mode and time that a skill reports into the look of its button. UPD restyles the
 * button only when the mode changes, but rewrites the countdown on each call in a timed mode. Init
 * must supply the action before a click in 待機中, since it is called without a check.
 */
#include "screens/hud/skill_button.h"

#include <fmt/format.h>

#include "app/audio/sound_effects.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

using enum PlayerSkillOne::SkillMode;

// The frame's tints: active and dimmed.
constexpr Color a100 = Color::grey(0.9f);
constexpr Color a50 = Color::grey(1, 0.5f);

bool showsTime(PlayerSkillOne::SkillMode mode) { return mode == 実行中 || mode == 回復中 || mode == 実行中回復予定; }

}  // namespace

void TopUI_SkillButtonOne::Init(int skillID, std::function<void(int)> action) {
  PlayerSkillID = skillID;
  buttonAction = std::move(action);
}

void TopUI_SkillButtonOne::UPD(SkillMode mode, float time) {
  if (const SkillMode previous = std::exchange(buttonCurrentMode, mode); mode != previous) {
    showMode();
    // Coming from Non, as on a first report, the button only has its scale reset; the bounce is
    // kept for a skill that becomes ready again.
    if (mode == 待機中) pop(previous != Non);
  }
  if (!showsTime(mode)) return;
  const int seconds = static_cast<int>(time);
  timeText->setText(fmt::format("{}:{}", seconds / 60, seconds % 60));
}

void TopUI_SkillButtonOne::BUTTON_Click() {
  if (buttonCurrentMode != 待機中) return;
  buttonAction(PlayerSkillID);
  AudioSound::Sound_System_Ok();
}

void TopUI_SkillButtonOne::showMode() {
  const bool isLearnt = buttonCurrentMode != Non && buttonCurrentMode != 未取得;
  const bool isActive = isLearnt && buttonCurrentMode != 回復中;
  timeText->setText("");
  timeText->object().setActive(showsTime(buttonCurrentMode));
  icoImage->color = isLearnt ? Color::white() : Color::black();
  buttonW->image->color = isActive ? a100 : a50;
  buttonW->interactable = isActive;
}

void TopUI_SkillButtonOne::pop(bool animated) {
  GameObject& button = buttonW->object();
  // A tween left from an earlier bounce would go on changing the scale. The new one grows for 0.15
  // s, starts back at 0.5 s and ends at 1 s.
  killTweens(button);
  button.setLocalScale(1);
  if (!animated) return;
  tweenScale(button, Vec2(1.1f), 0.15f);
  tweenScale(button, Vec2(1), 0.5f).ease(Ease::OutSine).delay(0.5f);
}

}  // namespace quarvel

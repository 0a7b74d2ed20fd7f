#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "skills/player_skill.h"

namespace quarvel {

class ButtonW;
class Image;
class Text;

// The button of one player skill. It shows what the skill reports, and passes a click on while the skill is ready.
class TopUI_SkillButtonOne : public Component {
 public:
  using SkillMode = PlayerSkillOne::SkillMode;

  ButtonW* buttonW = nullptr;
  Image* icoImage = nullptr;
  Text* timeText = nullptr;

  void Init(int skillID, std::function<void(int)> action);
  // `time` is the seconds left of the run or the recovery.
  void UPD(SkillMode mode, float time);
  void BUTTON_Click();

 private:
  void awake() override { showMode(); }
  void showMode();
  void pop(bool animated);

  int PlayerSkillID = 0;
  std::function<void(int)> buttonAction;
  SkillMode buttonCurrentMode = SkillMode::Non;
};

}  // namespace quarvel

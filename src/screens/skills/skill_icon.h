#pragma once

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "skills/skill_table.h"

namespace quarvel {

class ButtonW;
class Image;
class Text;

// The button of one soldier skill: its icon and level. It opens the skill's window.
class SoldierDetailWindow_SkillP : public Component {
 public:
  ButtonW* btn = nullptr;
  Image* icoImage = nullptr;
  Image* icoGrayScaleImage = nullptr;  // covers the icon until the skill is learnt
  Image* icoBackImage = nullptr;       // its object carries a UIGradient2
  Text* lv = nullptr;

  void ReInit(int soldierID, int skillIndex);
  void ActBtn() const;

  // Shows the buttons of a kind's skills in a row under `parent`, making those that `buttons` lacks.
  static void showRow(int soldierID, const Prefab<SoldierDetailWindow_SkillP>& prefab, GameObject& parent,
                      std::vector<SoldierDetailWindow_SkillP*>& buttons);
  // The back plate takes the colours of the skill's type while the skill is in force. `portrait` may be null.
  static void SetSkillUi(const SolSkillDataMana::SkillData& skill, Image& icon, Image& greyIcon, Image* portrait,
                         Image& back);
  // A kind's picture, blacked out while the kind is locked.
  static void showPortrait(Image& portrait, int soldierID);

 private:
  const SolSkillDataMana::SkillData* skill_ = nullptr;
};

}  // namespace quarvel

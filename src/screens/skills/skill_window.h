#pragma once

#include "engine/scene/component.h"
#include "engine/tween.h"
#include "skills/skill_table.h"

namespace quarvel {

class ButtonW;
class Image;
class Text;

// The window of one soldier skill. It either offers a level for a blue crystal, or reveals which skill a red crystal
// has raised.
class SolSkillDetailWindow : public Component {
 public:
  Image* windowKuroBackImage = nullptr;  // the dark ("kuro") backdrop
  GameObject* windowRtf = nullptr;       // the frame
  ButtonW* closeBtn = nullptr;
  ButtonW* hatenaBtn = nullptr;  // "?"
  ButtonW* lvUpBtn = nullptr;
  Image* icoImage = nullptr;
  Image* icoGrayScaleImage = nullptr;
  Image* icoBackImage = nullptr;
  Image* unitImage = nullptr;
  Image* titleIco = nullptr;
  Text* titleTxt = nullptr;
  Text* skillLvName = nullptr;
  Text* skillSetumei = nullptr;
  Text* solSkillCrystalSetumei = nullptr;

  // `isOnlyInfo` is false for the result of a red crystal.
  void OpenOnlyInfo(bool isOnlyInfo, int soldierID, int skillIndex);
  // Spends a red crystal on a random skill.
  void OpenRandomGet();
  // Spends a blue crystal on the skill shown.
  void ActLvup();
  void Close();

  // The texts of the next level while the pointer is on the level-up button, and of the current one.
  void SetumeiPlusLv1();
  void SetumeiCurrentLv();
  // The help pop-up about the two crystals.
  static void ActSetume();

 private:
  void settle();
  void reveal();
  void showOffer();

  const SolSkillDataMana::SkillData* skillData = nullptr;
  Tween fanfare_;
};

}  // namespace quarvel

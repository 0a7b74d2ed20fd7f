#pragma once

#include <vector>

#include "screens/skills/skill_icon.h"

namespace quarvel {

// A slot for a soldier's item. There are no such items, so it stays empty.
class SoldierDetailWindow_ItemP : public Component {};

// The window about one soldier kind: its stats with the factors behind them, and its skills. It follows their levels
// while it is open.
class SoldierDetailWindow : public Component {
 public:
  Image* icoImage = nullptr;
  Text* textName = nullptr;
  Text* textLV = nullptr;
  Text* textHP = nullptr;
  Text* textATK = nullptr;
  Text* textSPEED = nullptr;
  Text* textSolSkillSetumei = nullptr;
  Text* textSolItemSetumei = nullptr;
  Prefab<SoldierDetailWindow_SkillP> soldierSkillButtonP;
  GameObject* skillRow = nullptr;

  void Open(int id);
  void BUTTON_close();

 private:
  static constexpr int kClosed = -1;

  void update() override;
  void draw();

  std::vector<SoldierDetailWindow_SkillP*> soldierSkillButtonList;
  int soldierID = kClosed;
  int tempSkillSumLv = 0;  // as last drawn
};

}  // namespace quarvel

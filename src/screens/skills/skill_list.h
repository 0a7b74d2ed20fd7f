#pragma once

#include <array>
#include <vector>

#include "screens/skills/skill_icon.h"

namespace quarvel {

class RectTransform;

// One row of the skill list: a soldier kind and its skills.
class SolSkillListWindow_OneP : public Component {
 public:
  Image* icoImage = nullptr;
  Prefab<SoldierDetailWindow_SkillP> skillP;
  GameObject* skillRow = nullptr;

  // Moves to that kind's place in the list, and hides when there is no such kind.
  void ReInit(int soldierID);
  int id() const { return id_; }

 private:
  std::vector<SoldierDetailWindow_SkillP*> skills;
  int id_ = 0;
};

// The skills of all soldier kinds. Eight rows serve the whole list: one that passes a marker wraps to the other end.
class SolSkillListWindow : public Component {
 public:
  static constexpr int SelectYMax = 8;
  static constexpr float OneH = 107;  // from row to row

  Prefab<SolSkillListWindow_OneP> _oneP;
  // The upper and the lower marker, SelectYMax rows apart.
  GameObject* scrollLimitPos1 = nullptr;
  GameObject* scrollLimitPos2 = nullptr;
  RectTransform* contentsRTF = nullptr;

  void Open();
  void Close();

 private:
  // After the view has scrolled.
  void lateUpdate() override;

  std::array<SolSkillListWindow_OneP*, SelectYMax> list{};
  float updCheckTimer = 0;  // until all rows are refreshed
};

}  // namespace quarvel

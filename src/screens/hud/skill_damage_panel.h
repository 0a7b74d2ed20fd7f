#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class Image;
class Text;

// Shows the speed bonus that soldier-skill damage has earned. A tap unfolds it to show the averages behind it.
class TopUiSolSkillBounus : public Component {
 public:
  Image* itemIcoImg = nullptr;
  Text* titleTxt = nullptr;
  Text* valTxt = nullptr;
  Image* brImg = nullptr;       // the divider
  Text* dameTxt = nullptr;      // the averages
  Image* sankakuImg = nullptr;  // the triangle

  void ButtonAct();

 private:
  void start() override;
  void update() override;
  void applyLayout();
  void refreshTexts();

  bool isMini = true;
  float sinceRefresh_ = 0;
};

}  // namespace quarvel

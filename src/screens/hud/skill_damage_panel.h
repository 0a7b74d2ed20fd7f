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
  // All that the folded panel's text depends on.
  struct Folded {
    double bonus = 0;
    double cap = 0;
    int language = -1;
    bool operator==(const Folded&) const = default;
  };

  void start() override;
  void update() override;
  void applyLayout();
  void refreshTexts();

  bool isMini = true;
  float sinceRefresh_ = 0;
  Folded folded_;
};

}  // namespace quarvel

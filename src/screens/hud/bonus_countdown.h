#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class RectTransform;
class Text;

// The countdown of the red chests' extra bonus. It pops up when the bonus starts and shrinks away once it has run out.
class BoxRedExtraUIMana : public Component {
 public:
  RectTransform* layoutRTF = nullptr;  // the panel, a child of this object
  Text* timeTxt = nullptr;

 private:
  void start() override;
  void update() override;
  void refresh();
  void show();
  void shrinkAway();

  bool isDeadAnime = false;  // it is shrinking
};

}  // namespace quarvel

#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quarvel {

class ButtonW;
class MainGame;
class RectTransform;
class Text;

// Guides the first run with a speech bubble: a welcome, then the hero's first level, then the first soldier. It keeps
// the item and shop tabs locked below five floors, and destroys its object when it is done.
class TutorialManager : public Component {
 public:
  RectTransform* objRT = nullptr;  // the bubble
  Text* objText = nullptr;
  MainGame* mainC = nullptr;

 private:
  enum class Step { None = -1, Welcome = 1, LevelHero, FirstSoldier };

  void update() override;
  void tick();
  void welcome();
  void prompt(Step step, std::string_view textKey, float width, const ButtonW& tab);
  void lockLateTabs(bool locked);
  void finish();

  Step mode = Step::None;
  float time = 10;  // since the last tick; the first frame has one
};

}  // namespace quarvel

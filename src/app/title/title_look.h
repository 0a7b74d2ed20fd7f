#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class CanvasGroup;
class FirstLoad;
class Image;
class Sprite;
class SpriteRenderer;
class Text;
class TitleCommonBlackBackWall;
class TitleLangeChWindow;
class TitlePopWindow;

// What the title shows: a sky with drifting clouds ("kumo") and breathing fog, the logo, the blinking START and the
// buttons.
class FisrtStartSceenCamera : public Component {
 public:
  FirstLoad* firstLoad = nullptr;

  SpriteRenderer* backSoraSR = nullptr;  // the sky
  GameObject* fog = nullptr;
  GameObject* fog2 = nullptr;
  GameObject* fog3 = nullptr;
  GameObject* fog4 = nullptr;
  std::vector<SpriteRenderer*> kumoSR;
  std::vector<const Sprite*> kumoSP;  // at least three

  CanvasGroup* loadCanvasGroup = nullptr;
  Text* startText = nullptr;
  Image* logoImage = nullptr;
  const Sprite* logoJASprite = nullptr;
  const Sprite* logoENSprite = nullptr;
  Image* backUpButtonImage = nullptr;
  Text* backUpButtonText = nullptr;
  Image* langeChButtonImage = nullptr;
  Text* langeChButtonText = nullptr;
  GameObject* langSelectButton = nullptr;

  TitlePopWindow* titlePopWindow = nullptr;
  TitleCommonBlackBackWall* titleCommonBlackBackWall = nullptr;
  TitleLangeChWindow* titleLangeChWindow = nullptr;

  // The pop-up or the dimming wall is up.
  bool isDialogShown() const;
  // Opens the language window, unless a dialog is shown.
  bool langeChButtonOn();
  // Sets the texts in the current language.
  void langSelectButtonOn();
  void langWindowCloseButtonOn();
  void SetTitleButtonAlpha(float a);

 private:
  // A cloud sways about its home.
  struct Drift {
    float homeX;
    float phase;
    float reach;
    float x() const;
  };

  void awake() override;
  void start() override;
  void update() override;

  void placeSky();
  void placeCloud(int index);
  int getKumoSPNum();
  void blinkStart();
  void breatheFog();

  std::vector<Drift> drifts_;
  Vec2 topLeftV{0};
  float startTextATimes = 0;
  Vec2 fogPhase_{0};
  int parentKumoNum = -1;  // the last two sprites picked
  int parentKumoNum2 = -1;
};

}  // namespace quarvel

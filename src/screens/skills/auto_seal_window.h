#pragma once

#include <array>

#include "screens/widgets/window.h"

namespace quarvel {

class MainGame;
class Slider;
class Text;

// Chooses how many floors below the top the automatic seal ("huin") leaves open. The slider holds that count negated,
// so that the seal climbs as the knob moves right. The choice takes effect when the window closes.
class AutoHuinOpWindow : public ExtWindow {
 public:
  MainGame* mainC = nullptr;
  Slider* slider = nullptr;
  std::array<Text*, 5> n{};  // the scale: children of the slider, anchored at its middle
  Text* bestFloor = nullptr;
  Text* HuiinFloor = nullptr;
  Text* tyuui = nullptr;  // the warning that a sealed floor stays sealed

  void Open() override;
  void Close() override;
  void BUTTON_Close() { Close(); }

 private:
  void update() override;
  void numberSet();
  void showFloors();

  float redTime = 0;  // for how long the chosen floor has been below the seal
  int bestFloorNum = 0;
  int getHuiinNum = 0;   // the slider's value
  int currentHuiin = 0;  // the seal as it stands
};

}  // namespace quarvel

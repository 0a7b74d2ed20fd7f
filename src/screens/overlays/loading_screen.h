#pragma once

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Text;

// Covers the screen with "Loading..." while the game waits for a server or a video. Whoever turns it on turns it off on
// every path.
class AllLoadingScreen : public Component, public Instance<AllLoadingScreen> {
 public:
  Text* loadText = nullptr;

  void awakeInit() { publish(this); }
  void on();
  void off();
  bool isON() const { return isOn_; }

 private:
  void onEnable() override;
  void update() override;
  void showText();

  bool isOn_ = false;
  float sinceDot_ = 0;
  int dots_ = 0;
};

}  // namespace quarvel

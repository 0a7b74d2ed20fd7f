#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class Image;

// The dark picture that covers the screen during start-up, and then fades away.
class FirstLoadImage : public Component {
 public:
  // False from Init until the fade has ended.
  static inline bool isLoadAnimationComp = true;

  Image* loadImage = nullptr;
  Image* back = nullptr;

  void Init();
  void LoadAnimationStart();

 private:
  void awake() override { Init(); }
  void update() override;
  void show(bool shown);

  bool isLoadAnimationStart = false;
  bool isInit = false;
};

}  // namespace quarvel

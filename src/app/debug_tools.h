#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quarvel {

class Text;

// Takes the development aids out of the scene at start-up. Either may be unset.
class DebugMana : public Component {
 public:
  static inline DebugMana* inst = nullptr;

  GameObject* ShortcutButtonObj = nullptr;
  GameObject* DamageAveTxt = nullptr;

  void InitInst();
};

// Shows the lowest frame rate of the last three samples, and the number of soldiers.
class DebugFPS : public Component {
 public:
  static inline int heisiTimes = 0;  // soldiers

  Text* text = nullptr;

 private:
  void update() override;

  int frameCount = 0;
  double prevTime = 0;
  float fps1 = 0;  // as shown
  std::array<float, 3> samples_{};
  std::size_t nextSample_ = 0;
};

// What the debug buttons do.
struct DebugFuncMana {
  // "Heroes appear without limit".
  static inline bool isHeroMugenSyutugen = false;

  static void BUTTON_Debug_HeroMugenSyutugen();
};

}  // namespace quarvel

#pragma once

#include <algorithm>
#include <functional>

#include "engine/math.h"

namespace quarvel {

class KumoTakarabako;

// Decides when the blue chest on its cloud ("kumo takarabako") drifts in to offer a video. The wait stands still while
// a chest is out.
class BlueBoxTimeMana {
 public:
  KumoTakarabako* _KumoTakarabako = nullptr;
  float time = 0;           // seconds waited
  float timeMax = 0;        // seconds to wait
  int localDougaTimes = 0;  // chests since the game was launched

  void EngineStart(KumoTakarabako* obj) { _KumoTakarabako = obj; }
  // Draws the next wait and scales it by `power`.
  void SetSettingTime(float power);
  void UPD(float deltaTime);
  // A tap on the battle field, in world units.
  void MainGameTap(Vec2 point);
};

// The few seconds of extra coins and attack that follow a boss's red chest, for owners of the mystic keys or vault.
class BoxRedExtraBonusMana {
 public:
  // Told when a bonus starts.
  static inline std::function<void()> boxRedGetAction;
  static inline float maxTime = 2;  // length of the current bonus in seconds
  static inline float time = -1;    // seconds left, with a small margin at the start

  static void UPD(float dTime) { time -= dTime; }
  static void ActBoxRedGet();
  static bool IsExtraBonusON() { return time > 0; }
  static float GetLeftTime() { return std::min(maxTime, time); }
};

}  // namespace quarvel

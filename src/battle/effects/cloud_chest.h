#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class SpriteRenderer;

// The chest on a cloud ("kumo takarabako") that offers a video. Once started it waits, invisible, until a video is
// loaded; then it drops into view and bobs at the left edge until it is tapped.
class KumoTakarabako : public Component {
 public:
  // Where it waits, since it takes taps while it is invisible too.
  static constexpr float kParkedX = -2000;

  SpriteRenderer* sp = nullptr;
  bool isOn = false;  // from its start until it is tapped

  void StartBlueBox();
  // A tap on the battle field, in world units.
  void Tap(Vec2 point);

 private:
  enum class State { Idle, AwaitingVideo, Floating };

  void awake() override;
  void update() override;
  void park();
  void comeIntoView();
  void drift();

  State state_ = State::Idle;
  float time1 = 0;     // since it last asked for a video
  float time2 = 0;     // since it last moved
  double setTime = 0;  // in view
  float tx = 0;
  float ty = 0;  // from the camera
  float fy = 0;  // still to fall
};

}  // namespace quarvel

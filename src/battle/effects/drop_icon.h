#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quarvel {

// Makes the icon of a boss's drop hop, with a rest between hops.
class DropItemAnim : public Component {
 public:
  void SetTime2Max(float seconds) { time2Max = seconds; }
  void SetMaxJumpY(float height) { maxJumpY = height; }

 private:
  void start() override;
  void update() override;

  bool isResting_ = false;
  float time1 = 0;  // of the hop; negative while it is yet to begin
  float time2 = 0;  // of the rest
  float time2Max = 0;
  float maxJumpY = 0;
  std::optional<float> groundY_;
};

}  // namespace quarvel

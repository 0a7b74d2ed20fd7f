#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class TimeRankingMana : public Component {
 public:
  bool timeRankingON = false;

  void BUTTON_housyuWindow() {}
  void openRankingWindow_newDungeon(std::function<void()> proceed) { proceed(); }
};

}  // namespace quarvel

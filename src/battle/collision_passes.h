#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class MainGame;

// Takes turns between counting the units on each floor and waking the enemies that have company, with a short rest
// after both. Despite its name ("thread processing") it runs on the main thread.
class ThreedSyori : public Component {
 public:
  // Set for the length of a game reset.
  static inline bool ThreadPause = false;

  MainGame* mainC = nullptr;

 private:
  enum class Pass { Units, Enemies, Rest };

  void update() override;

  Pass Mode = Pass::Units;
  float mode0time = 0;  // seconds of rest so far
};

}  // namespace quarvel

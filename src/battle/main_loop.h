#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class AndroidEscapeFunc;
class EnemyFloorManager;
class FloorMana;
class MainGame;
class MyManager;

// The battle's main loop: it gives the managers their frame, in a fixed order.
class UpdateMana : public Component {
 public:
  // The battle clock, in seconds. A float would stop advancing after a few days.
  static inline double TimeSUM = 0;

  MainGame* _MainGame = nullptr;
  FloorMana* _FloorMana = nullptr;
  EnemyFloorManager* _EnemyFloorManager = nullptr;
  MyManager* _MyManager = nullptr;
  AndroidEscapeFunc* _AndroidEscapeFunc = nullptr;

 private:
  void update() override;
};

}  // namespace quarvel

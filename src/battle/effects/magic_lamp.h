#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quarvel {

class SpriteRenderer;

// The magic lamp ("mahou no ranpu"). After a reset from floor 100 or higher it rises beside the bottom menu, grants a
// few red chests, throws them out one by one and sinks away.
class MahounoRanmp : public Component {
 public:
  SpriteRenderer* mahouRanpuSR = nullptr;

  // Before the reset has changed the best floor.
  void StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime();
  void UPD_FromGameCameraResetAnime();

  // What a run that ended on that floor earns: a number of chests, which may be none, and their floor indexes.
  static int drawChestCount(int bestFloor);
  static std::vector<int> drawChestFloors(int chests, int bestFloor);

  // The lamp's low and high world y.
  static float item_mahounoRanpu_y1();
  static float item_mahounoRanpu_y2();

 private:
  enum class Mode { Idle, Rising, Granting, Throwing, Sinking };

  void rise();
  void grantChests();
  void throwChest();
  void sink();

  Mode mahouRanpuMode = Mode::Idle;
  float mahouRanpuTime = 0;
  int mahouRanpu_getItemTimes = 0;  // chests still to throw
  int mahouRanpu_bestFloor = 0;     // of the run that has ended
};

}  // namespace quarvel

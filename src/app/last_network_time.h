#pragma once

#include "engine/ref.h"
#include "engine/task.h"
#include "foundation/instance.h"

namespace quarvel {

// Keeps the network time of the last all-save in the cloud record, so that a later run knows when the game was saved
// by a clock that the player cannot set. MainGame owns it.
class AppRunDeltaTimeMana : public Trackable, public Instance<AppRunDeltaTimeMana> {
 public:
  // Unix seconds; 0 when never stored.
  static double AppLastNetTime();
  static void AppLastNetTime(double time);

  void GameStartInit();
  // Stores nothing until this run has had a network time.
  void SaveFromAllSave() const;

 private:
  Task<> awaitNetworkTime();

  bool isLoadEnd = false;
};

}  // namespace quarvel

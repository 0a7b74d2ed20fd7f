#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

class PlayerIDManaExt;
class SaveV2DataExt;

// The records that start-up has loaded, for saving them all at once.
class SaveDataMana {
 public:
  // The first call keeps its arguments, which must live for the rest of the run, and takes one frame.
  static Task<> InitDataLoad(PlayerIDManaExt* playerIDMana, std::vector<SaveV2DataExt*> saveDataA);
  // Writes every registered record that has changed, now.
  static void AppCloseAndDataSaveAllCheck();
  // False while the application quits.
  static bool IsAvailable();

  static PlayerIDManaExt* PlayerIDMana() { return playerIds_; }
  static void PlayerIDMana(PlayerIDManaExt* provider) { playerIds_ = provider; }

 private:
  static inline std::vector<SaveV2DataExt*> SaveDataA;
  static inline PlayerIDManaExt* playerIds_ = nullptr;
  static inline bool isInit = false;
};

// Game data that start-up waits for.
class GameDataExt : public Component {
 public:
  virtual Task<> Init() = 0;
};

}  // namespace quarvel

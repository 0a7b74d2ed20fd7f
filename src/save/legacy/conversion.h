#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class FirstLoad;
class KuesutoMana;
class ParameMane;

// Prepares the legacy records for the migration at start-up, tells the title screen when the carried-over data is
// ready, and starts a new run after a restore.
class SaveDataVIroMana : public Component {
 public:
  // Runs all conversions of the oldest saves: after the records are loaded, before the migration.
  void Init();
  // "Forced reset after a restore": turns the restored save into the start of a new run. The caller requests the
  // writes.
  void HukugenGoKyouseiDataReset();

  static inline bool dataLoad_dataRefactoringOK = false;
  // Hikitugi: carry-over. Set a second after creation at the earliest, once the title has built its layers.
  bool itemHikitugiInit = false;

  KuesutoMana* kuesutoMana = nullptr;
  ParameMane* parameMana = nullptr;
  FirstLoad* firstLoad = nullptr;

 private:
  void update() override;

  float ItemFuncInitTimer = 1.0f;
};

// Marks the place of the legacy saves in a scene. It has no behaviour: the records load themselves on first use.
class OldSaveMana : public Component {};

}  // namespace quarvel

#pragma once

#include <gtest/gtest.h>

#include "platform/storage/folders.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "support/temporary_folder.h"

namespace quarvel {

// Loads or creates both records of the open home and migrates them, as start-up does but without a scene: the
// economy's own conversions do not run, the launch is not counted and nothing is watched.
void loadSave();

// An open, empty home folder. The records are loaded on first use, so a test can put files in place first.
class HomeTest : public testing::Test {
 protected:
  TemporaryFolder homeFolder_;
  platform::Home home_{homeFolder_.path()};
};

// A home with a new game loaded. The integrity watchers are off, so a test may change the records directly.
class SaveTest : public HomeTest {
 protected:
  SaveTest() { loadSave(); }

  static SaveV2Data_OnCloud& cloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }
  static SaveV2Data_NoCloud& device() { return SaveDataNoCloud::GetInst_ValChangeOF(); }
};

}  // namespace quarvel

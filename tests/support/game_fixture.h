#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/log.h"
#include "support/temporary_folder.h"

namespace quarvel {

// The whole game in a fresh home, played through the driver: `driver.run("start")`, and then the test may look inside.
// It fails if the game logs an error that the test has not allowed for.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override {
    driver.quit();
    EXPECT_EQ(loggedErrorCount(), expectedErrors);
  }

  TemporaryFolder home;
  World world;
  Driver driver{home.path(), world};
  int expectedErrors = 0;
};

}  // namespace quarvel

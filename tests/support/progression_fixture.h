#pragma once

#include <nlohmann/json.hpp>

#include "battle/main_game.h"
#include "drive/state.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "support/game_fixture.h"

namespace quarvel {

// The whole game just past its tutorial, with what a player does on the way up.
class ProgressionTest : public GameTest {
 protected:
  void SetUp() override {
    driver.run("start\ngive hero-skill 0 30\ngive soldier 0 1");
    climbTo(6);
  }
  void TearDown() override { EXPECT_EQ(L::missingKeys().size(), 0u); }

  MainGame& game() { return *driver.scene().mainGame; }
  nlohmann::json state(const std::string& key) { return gameState(driver).at(key); }

  // Summons heroes until that floor is open.
  void climbTo(int floor) {
    for (int taps = 0; DataVIro81Wrapper::bestFloor_bfo0() < floor; ++taps) {
      ASSERT_LT(taps, 1500) << "stuck on floor " << DataVIro81Wrapper::bestFloor_bfo0();
      driver.tap({360, 560});
      driver.wait(1);
    }
  }

  // Presses the buy button of the open list's row that has this title, scrolling down to it.
  void buy(const std::string& title) {
    for (int drags = 0; drags < 30; ++drags) {
      if (const auto button = buyButtonOf(title)) return driver.tap(button->rect.center());
      driver.run("drag 300 1100 300 1000 0.4\nwait 0.5");
    }
    throw DriveError("the list has no row " + title);
  }

 private:
  static std::optional<Widget> buyButtonOf(const std::string& title) {
    const VisibleUi ui = inspectUi();
    for (const Widget& text : ui.texts) {
      if (text.text != title || !text.object->name().ends_with(".name")) continue;
      const GameObject* row = text.object;
      while (!row->name().starts_with("row")) row = row->parent();
      for (const Widget& button : ui.buttons) {
        if (button.object->name().ends_with(".buy") && button.object->isWithin(*row) && isReachable(button))
          return button;
      }
    }
    return std::nullopt;
  }
};

}  // namespace quarvel

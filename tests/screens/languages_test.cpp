/*
 * Plays the game in each of eight device languages with a huge balance and looks for texts that
 * overflow or shrink too far. expectLegible() inspects what is shown at that moment; readThrough()
 * calls it before and after each scroll of a tab. The texts already seen are remembered for the
 * whole run of a language.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/inspector.h"
#include "engine/ui/text.h"
#include "foundation/localisation.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

constexpr float kSmallestLegible = 12.5f;

class LanguagesTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  void expectLegible() {
    for (const Widget& label : inspectUi().texts) {
      const Text& text = *label.object->get<Text>();
      // Name and text together form the key: a label is checked again when its text changes, while
      // a text that stays on the screen is reported once.
      if (!seen_.insert(label.object->name() + label.text).second) continue;
      EXPECT_FALSE(label.overflow) << label.object->name() << ": " << label.text;
      EXPECT_GE(text.layout().fontSize, kSmallestLegible) << label.object->name() << ": " << label.text;
    }
  }

  void readThrough(const std::string& tab, int pages) {
    driver.press(tab);
    for (int page = 0; page < pages; ++page) {
      driver.tap({300, 1000});  // brings up a preview
      expectLegible();
      driver.run("drag 300 1150 300 850 1\nwait 0.3");
      expectLegible();
    }
  }

 private:
  std::set<std::string> seen_;
};

TEST_P(LanguagesTest, EveryTextOfTheDisplayAndTheListsFits) {
  driver.run(std::string("device language ") + GetParam() + "\nreach 20\nstart\ngive coins 1.2345e99");
  for (int skill = 1; skill <= 10; ++skill) driver.run("give hero-skill " + std::to_string(skill) + " 5");
  for (int kind = 0; kind < 32; ++kind) driver.run("give soldier " + std::to_string(kind) + " 1234");
  // The item list is read first before the items are given, then with them, since its texts
  // differ.
  driver.run("press tab.item\nwait 0.1");
  expectLegible();
  for (int item = 0; item < 70; ++item) driver.run("give item " + std::to_string(item) + " 1");
  driver.run("wait 0.2");
  expectLegible();
  driver.press("skill_damage");

  readThrough("tab.hero", 7);
  readThrough("tab.soldier", 17);
  readThrough("tab.item", 34);
  readThrough("tab.shop", 4);
  EXPECT_TRUE(L::missingKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(All, LanguagesTest, testing::Values("ja", "en", "zh_CN", "zh_TW", "ko", "es", "id", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quarvel

// What has to fit into one frame: a large purchase, a save, and the opening of each window.

#include <fmt/format.h>

#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "bench/harness.h"
#include "bench/heavy_battle.h"
#include "economy/upgrades/upgrades.h"
#include "engine/input.h"
#include "engine/render/atlas_warmer.h"
#include "engine/render/renderer.h"
#include "engine/screen.h"
#include "engine/sdl/media.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr int kLevels = 5000;
// An odd number, so that the median is a true middle sample: of 21 sorted times, quantile takes
// index 10.
constexpr int kRepeats = 21;
constexpr int kOpeningFrames = 120;

// A way into a window: the script leads up to it, and then the button is pressed or, without one, `open` is called.
struct Opening {
  const char* name;
  const char* script;
  // Null makes openWindow call `open` instead, so an entry needs at least one of the two. If both
  // are set, the button wins.
  const char* button;
  void (*open)(WindowUIMana&) = nullptr;
};

constexpr const char* kSoldierWindow = "press tab.soldier\nwait 1\npress row0/soldier.details";
// The table must outlive addActionBenchmarks, since the registered benchmarks keep references to
// its entries and run later.
constexpr Opening kOpenings[] = {
    {"hero_list", "", "tab.hero"},
    {"soldier_list", "", "tab.soldier"},
    {"item_list", "", "tab.item"},
    {"shop", "", "tab.shop"},
    {"soldier", "press tab.soldier", "row0/soldier.details"},
    {"soldier_skill", kSoldierWindow, "skill.0.0"},
    {"options", "", "options"},
    {"records", "press options", "options.records"},
    {"credits", "press options", "options.credits"},
    {"report", "press options", "options.report"},
    {"ranking", "press options", "options.ranking"},
    {"pop_up", "press options", "options.privacy"},
    {"red_chest", "give chest red 100", "event.red_chest"},
    {"gold_chest", "give chest gold 300", "event.gold_chest2"},
    {"login_bonus", "", nullptr, [](WindowUIMana& hub) { hub.roguinBounasuKakutokuWindowStart(1, false, false); }},
    {"cloud_chest", "", nullptr, [](WindowUIMana& hub) { hub.dougaWindowStart(); }},
    {"auto_seal", "", nullptr, [](WindowUIMana& hub) { hub.onZitouHuinOption(); }},
    {"quit", "", nullptr, [](WindowUIMana&) { Input::post({InputEvent::Kind::Back}); }},
};

// The real window's frames, atlas warming included, up to the point where the graphics card takes over.
class Display : public RenderBackend {
 public:
  explicit Display(Driver& driver) : driver_(driver) {}

  // In milliseconds.
  double frame() {
    return millisecondsOf([&] {
      driver_.frame();
      renderer_.build(Screen::deviceSize());
      warming_ = warmer_.work(Screen::deviceSize());
    });
  }
  void play(int frames) {
    while (frames-- > 0) frame();
  }
  // The time of each frame that it took.
  std::vector<double> playUntilWarm() {
    // One frame is played before warming_ is looked at, because the flag still holds the answer of
    // an earlier frame: after a finished warming it is false, and the loop alone would miss
    // sprites that have come since. It also means that the result is never empty, which quantile
    // needs.
    std::vector<double> times{frame()};
    while (warming_) times.push_back(frame());
    return times;
  }
  int pages() const { return pages_; }

  Bitmap rasterise(const Sprite& sprite, int width, int height) override { return rasteriseSvg(sprite, width, height); }
  // The pixels are dropped and only the highest page number is kept: an upload to page 2 makes the
  // count 3.
  void upload(int page, int, int, const Bitmap&) override { pages_ = std::max(pages_, page + 1); }
  void draw(const DrawList&) override {}

 private:
  Driver& driver_;
  Renderer renderer_{*this};
  AtlasWarmer warmer_{renderer_.atlas()};
  bool warming_ = true;
  int pages_ = 0;
};

// The slowest frame of a window's first opening, once the atlas has been warmed; and what the warming took at the
// title.
Figures openWindow(Driver& driver, const char* language, const Opening& opening) {
  driver.run(fmt::format("device language {}\nreach 300", language));
  driver.scene();
  Display display(driver);
  // The very first frame is played but left out of the warming figures.
  display.frame();
  const std::vector<double> warming = display.playUntilWarm();
  driver.run("start");
  collectEverything(driver);
  // The atlas is warmed again once play has started. These times are dropped, so that only the
  // title's reach the figures.
  display.playUntilWarm();
  display.play(kOpeningFrames);
  driver.run(opening.script);
  display.play(kOpeningFrames);

  std::vector<double> times;
  if (opening.button) {
    const std::optional<Widget> button = driver.findButton(opening.button);
    if (!button) throw DriveError(fmt::format("there is no button {}", opening.button));
    // Widgets and input events measure y from opposite edges, so a button centred at y = 100 is
    // pressed at kDeviceHeight - 100.
    const Vec2 point(button->rect.center().x, Screen::kDeviceHeight - button->rect.center().y);
    for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
      Input::post({kind, point});
      // Press and release get a frame each, and both are timed, so it does not matter which of
      // them opens the window.
      times.push_back(display.frame());
    }
  } else {
    const double call = millisecondsOf([&] { opening.open(*MainGame::inst->windowUIMana); });
    // The call happens outside a frame, so its time is added to that of the next one: 3 ms for the
    // call and 5 ms for the frame count as a single frame of 8 ms.
    times.push_back(call + display.frame());
  }
  // The frames after the opening count too, so that work put off to one of them still shows in the
  // worst time.
  for (int frame = 0; frame < kOpeningFrames; ++frame) times.push_back(display.frame());
  return {{"worst_frame_ms", quantile(times, 1)},
          {"warming_frames", std::ssize(warming)},
          {"warming_worst_ms", quantile(warming, 1)},
          {"pages", display.pages()}};
}

Figures summary(const std::vector<double>& times) {
  return {{"median_ms", quantile(times, 0.5)}, {"worst_ms", quantile(times, 1)}};
}

// Each purchase starts from level 1,000, and includes the frame that shows it in the open list.
Figures buyLevels(Driver& driver, bool forHero) {
  driver.run("reach 300\nstart");
  collectEverything(driver);
  driver.press(forHero ? "tab.hero" : "tab.soldier");
  Display display(driver);
  display.playUntilWarm();
  display.play(kOpeningFrames);
  ParameMane& upgrades = *MainGame::inst->parameMane;
  std::vector<double> times;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    // Runs outside the clock. It renews the coins and sets the level back to 1000, as the repeat
    // before has left it at 6000.
    driver.run("give coins 1e4000\ngive hero-skill 0 1000\ngive soldier 0 1000");
    const double call = millisecondsOf([&] { forHero ? upgrades.LvUps_Hero(kLevels) : upgrades.LvUps_My(0, kLevels); });
    times.push_back(call + display.frame());
    const int level = forHero ? SaveDatMediator::GetHeroSkillLV(kEntryHero) : SaveDatMediator::GetSoldierLV(0);
    // A purchase that fell short would look fast, so any level but 1000 + 5000 = 6000 fails the
    // benchmark.
    if (level != 1000 + kLevels) throw DriveError("the levels were not bought");
  }
  return summary(times);
}

// Both records, with the full pool of units in them.
Figures save(Driver& driver) {
  HeavyBattle battle(driver, 2500);
  std::vector<double> times;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    battle.play(0.1);
    times.push_back(millisecondsOf([] {
      // The units' positions are stored before the two saves, and the time for that counts as part
      // of the save.
      MyManager::inst->SaveHeroSoldierUnitPos();
      SaveDataOnCloud::mana().ManualValChangeON();
      SaveDataOnCloud::mana().Save(DataSaveType::Fast);
      SaveDataNoCloud::mana().Save(DataSaveType::Fast);
    }));
  }
  Figures figures = summary(times);
  figures["bytes"] = static_cast<double>(file_size(SaveDataOnCloud::mana().sub.filePath) +
                                         file_size(SaveDataNoCloud::mana().sub.filePath));
  return figures;
}

}  // namespace

void addActionBenchmarks() {
  addGameBenchmark("buy_5000/hero", [](Driver& driver) { return buyLevels(driver, true); });
  addGameBenchmark("buy_5000/soldier", [](Driver& driver) { return buyLevels(driver, false); });
  addGameBenchmark("save", save);
  for (const char* language : {"en", "ja"}) {
    for (const Opening& opening : kOpenings) {
      // Gives names such as window/en/shop. Each opening runs in a process of its own, so an
      // earlier one cannot have warmed anything for it.
      addGameBenchmark(fmt::format("window/{}/{}", language, opening.name),
                       [language, &opening](Driver& driver) { return openWindow(driver, language, opening); });
    }
  }
}

}  // namespace quarvel

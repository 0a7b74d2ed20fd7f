// Long stretches of play: the cost of a frame, allocations, the driver's pace and memory.

#include <numeric>

#include "app/title/title_buttons.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "bench/harness.h"
#include "bench/heavy_battle.h"
#include "drive/autoplay.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

constexpr int kTopFloor = 2500;
constexpr int kMeasuredSeconds = 60;
constexpr int kMeasuredFrames = kMeasuredSeconds * 60;
constexpr double kHour = 3600;

int saveCount() { return SaveDataOnCloud::mana().GetSaveCount() + SaveDataNoCloud::mana().GetSaveCount(); }

// The sprites that the last draw list looked at: those that reach into the camera's view.
double spritesInView() {
  std::vector<const SpriteRenderer*> found;
  if (const Camera* camera = Camera::main()) SpriteRenderer::collect(camera->view(), found);
  return static_cast<double>(found.size());
}

// Logic and draw list, and the logic alone. `prepare` runs before each frame, unmeasured.
Figures measureFrames(Driver& driver, const std::function<void()>& prepare) {
  std::vector<double> times, logicTimes;
  double allocatingFrames = 0, allocations = 0;
  const double killsBefore = DataVIro81Wrapper::敵死亡_gei16();
  const int savesBefore = saveCount();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    prepare();
    const int64_t countBefore = allocationCount();
    double logic = 0;
    const double time = millisecondsOf([&] {
      logic = millisecondsOf([&] { driver.frame(); });
      driver.buildDrawList();
    });
    const int64_t made = allocationCount() - countBefore;
    allocatingFrames += made > 0;
    allocations += static_cast<double>(made);
    times.push_back(time);
    logicTimes.push_back(logic);
  }
  return {{"median_ms", quantile(times, 0.5)},
          {"mean_ms", std::reduce(times.begin(), times.end()) / kMeasuredFrames},
          {"p99_ms", quantile(times, 0.99)},
          {"logic_median_ms", quantile(logicTimes, 0.5)},
          {"logic_p99_ms", quantile(logicTimes, 0.99)},
          {"worst_ms", quantile(times, 1)},
          {"frames", kMeasuredFrames},
          {"allocating_frames", allocatingFrames},
          {"allocations", allocations},
          {"saves", saveCount() - savesBefore},
          {"kills_per_s", (DataVIro81Wrapper::敵死亡_gei16() - killsBefore) / kMeasuredSeconds},
          {"open_floors",
           EnemyFloorManager::ActiveFloorNumMax.GetValue() - EnemyFloorManager::ActiveFloorNumMin.GetValue()},
          {"units", std::ranges::count_if(MyManager::poolMyC, &My::isOn)},
          {"sprites_in_view", spritesInView()},
          {"peak_mb", memoryMegabytes("VmHWM")}};
}

Figures heaviestBattle(Driver& driver, int floors, int openFloors = 0) {
  HeavyBattle battle(driver, floors, openFloors);
  battle.play(kMeasuredSeconds);  // The pools of effects fill.
  return measureFrames(driver, [&] { battle.sustain(); });
}

// A game left to itself, as it is for most of the day.
Figures idleBattle(Driver& driver) {
  driver.run("skip-to 300\nstart\nautoplay 60\nwait 600");
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    driver.frame();
    driver.buildDrawList();
  }
  return measureFrames(driver, [] {});
}

Figures firstHour(Driver& driver) {
  const double time = millisecondsOf([&] { driver.run("start\nautoplay 3600"); });
  return {{"times_real_time", Time::time() * 1000 / time},
          {"best_floor", DataVIro81Wrapper::bestFloorOrBestFloorSum()}};
}

// Frames of the greatest length, with a draw list after each minute, so that it ends within the hour.
Figures memoryOverHours(Driver& driver, int hours) {
  HeavyBattle battle(driver, kTopFloor);
  driver.frameSeconds = Time::kMaxFrameTime;
  Figures figures;
  for (int hour = 1; hour <= hours; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      for (const double end = Time::time() + kHour / 60; Time::time() < end; driver.frame()) battle.sustain();
      driver.buildDrawList();
    }
    if (hour <= 2 || hour % 6 == 0) figures[fmt::format("hour_{:02}_mb", hour)] = memoryMegabytes("VmRSS");
  }
  figures["peak_mb"] = memoryMegabytes("VmHWM");
  return figures;
}

// The simulated seconds are the start-up's own waits; the work comes on top of them only where it overruns a frame.
Figures launch(Driver& driver) {
  double overrun = 0;
  const double building = millisecondsOf([&] { driver.scene(); });
  while (TitleMana::GetTitleType() != TitleMana::TitleType::画面タップ可能) {
    const double time = millisecondsOf([&] {
      driver.frame();
      driver.buildDrawList();
    });
    overrun += std::max(0.0, time - driver.frameSeconds * 1000);
  }
  return {{"scene_ms", building}, {"waits_s", Time::time()}, {"overrun_ms", overrun}};
}

}  // namespace

void addBattleBenchmarks() {
  addGameBenchmark("launch", launch);
  for (const int floors : {kTopFloor, 100}) {
    addGameBenchmark(fmt::format("battle/heaviest/{}_floors", floors),
                     [floors](Driver& driver) { return heaviestBattle(driver, floors); });
  }
  addGameBenchmark(fmt::format("battle/heaviest/{}_floors_10_open", kTopFloor),
                   [](Driver& driver) { return heaviestBattle(driver, kTopFloor, 10); });
  addGameBenchmark("battle/idle", idleBattle);
  addGameBenchmark("first_hour", firstHour);
  for (const int hours : {2, 24}) {
    addGameBenchmark(fmt::format("memory/{}_hours", hours),
                     [hours](Driver& driver) { return memoryOverHours(driver, hours); });
  }
}

}  // namespace quarvel

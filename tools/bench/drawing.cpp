// The game's drawing against the least that SDL needs for the same quads. It needs a display.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "bench/harness.h"
#include "bench/heavy_battle.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/screen.h"
#include "engine/sdl/media.h"
#include "engine/sdl/sdl_backend.h"

namespace quarvel {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 120;
constexpr int kTopFloor = 2500;
// The soldiers stand on so many floors below the top, so that some 550 of them are on the five in view.
constexpr int kCrowdedFloors = 45;
constexpr int kScatteredFrames = 300;

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;

SdlWindow openWindow(int x) {
  SdlWindow window(SDL_CreateWindow("Quarvel bench", x, 0, Screen::kDeviceWidth, Screen::kDeviceHeight, 0));
  if (!window) throw DriveError(SDL_GetError());
  return window;
}

// Hands finished vertices to SDL, in as few calls as their textures, blending and clipping allow.
class BareLoop : public RenderBackend {
 public:
  explicit BareLoop(SDL_Window* window) : sdl_(SDL_CreateRenderer(window, -1, 0)) {}

  Bitmap rasterise(const Sprite& sprite, int width, int height) override { return rasteriseSvg(sprite, width, height); }

  void upload(int page, int x, int y, const Bitmap& bitmap) override {
    auto& texture = pages_[page];
    if (!texture) {
      texture.reset(
          SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
  }

  void draw(const DrawList& list) override {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    SDL_RenderClear(sdl_.get());
    for (const DrawList::Batch& batch : list.batches) {
      const SDL_Rect clip{static_cast<int>(batch.clip.min.x), static_cast<int>(batch.clip.min.y),
                          static_cast<int>(batch.clip.width()), static_cast<int>(batch.clip.height())};
      SDL_RenderSetClipRect(sdl_.get(), &clip);
      SDL_Texture* texture = pages_[batch.page].get();
      SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl_.get(), texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.first]),
                         batch.count, nullptr, 0);
    }
    SDL_RenderPresent(sdl_.get());
  }

 private:
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
  std::map<int, Owned<SDL_Texture, SDL_DestroyTexture>> pages_;
};

// Plays the battle in the game's window and in the bare loop's side by side, and hands each frame's draw list and
// the two processes' times to `frame`, those of the warm-up too, with `measured` false. The game's time includes
// making the draw list; the bare loop is given it. Both include the graphics driver's threads.
void sideBySide(Driver& driver, HeavyBattle& battle,
                const std::function<void(const DrawList& list, bool measured, double gameMs, double bareMs)>& frame) {
  if (SDL_VideoInit("x11") != 0) throw DriveError("there is no display: run it under xvfb-run");
  const SdlWindow gameWindow = openWindow(0), bareWindow = openWindow(Screen::kDeviceWidth);
  SdlBackend game(gameWindow.get());
  BareLoop bare(bareWindow.get());
  Renderer quads(bare);
  for (int at = -kWarmUpFrames; at < kMeasuredFrames; ++at) {
    SDL_PumpEvents();
    battle.sustain();
    driver.frame();
    const double gameTime = millisecondsOf([&] { game.present(); }, processMilliseconds);
    const DrawList& list = quads.build(Screen::deviceSize());
    const double bareTime = millisecondsOf([&] { bare.draw(list); }, processMilliseconds);
    frame(list, at >= 0, gameTime, bareTime);
  }
}

Figures drawCrowd(Driver& driver) {
  HeavyBattle battle(driver, kTopFloor);
  driver.press("tab.soldier");
  std::vector<double> gameTimes, bareTimes, drawCalls, quadCounts;
  sideBySide(driver, battle, [&](const DrawList& list, bool measured, double gameTime, double bareTime) {
    if (!measured) return;
    gameTimes.push_back(gameTime);
    bareTimes.push_back(bareTime);
    drawCalls.push_back(static_cast<double>(list.batches.size()));
    quadCounts.push_back(static_cast<double>(list.vertices.size()) / 6);
  });
  return {{"game_ms", quantile(gameTimes, 0.5)},
          {"bare_ms", quantile(bareTimes, 0.5)},
          {"ratio", quantile(gameTimes, 0.5) / quantile(bareTimes, 0.5)},
          {"quads", quantile(quadCounts, 0.5)},
          {"draw_calls", quantile(drawCalls, 0.5)},
          {"most_draw_calls", quantile(drawCalls, 1)}};
}

double soldiersInView() {
  const Rect view = Camera::main()->view();
  return static_cast<double>(std::ranges::count_if(MyManager::poolMyC, [&](const My* unit) {
    return unit->isAlive() && unit->myID >= 0 && view.contains(unit->object().position());
  }));
}

// The heaviest battle with its crowd in view, every enemy breathing, and no window open: the window redraws what
// changed, the bare loop all of it, as a window that kept nothing would. The damage's own cost is that of finding the
// rectangles and cutting them along the covers, on the same list.
Figures drawCrowdedBattle(Driver& driver) {
  HeavyBattle battle(driver, kTopFloor, kCrowdedFloors);
  Damage damage;
  std::vector<DamagePiece> pieces;
  std::vector<double> gameTimes, bareTimes, damageTimes, soldiers, damagedScreens, rects;
  sideBySide(driver, battle, [&](const DrawList& list, bool measured, double gameTime, double bareTime) {
    const std::vector<Rect>* damaged = nullptr;
    const double damageTime = millisecondsOf([&] {
      damaged = &damage.update(list, Screen::deviceSize());
      piecesBehindCovers(list, *damaged, pieces);
    });
    if (!measured) return;
    gameTimes.push_back(gameTime);
    bareTimes.push_back(bareTime);
    damageTimes.push_back(damageTime);
    soldiers.push_back(soldiersInView());
    double area = 0;
    for (const Rect& rect : *damaged) area += rect.width() * rect.height();
    damagedScreens.push_back(area / (Screen::kDeviceWidth * Screen::kDeviceHeight));
    rects.push_back(static_cast<double>(damaged->size()));
  });
  return {{"game_ms", quantile(gameTimes, 0.5)},
          {"whole_ms", quantile(bareTimes, 0.5)},
          {"ratio", quantile(gameTimes, 0.5) / quantile(bareTimes, 0.5)},
          {"damage_ms", quantile(damageTimes, 0.5)},
          {"damage_p99_ms", quantile(damageTimes, 0.99)},
          {"damage_worst_ms", quantile(damageTimes, 1)},
          {"damaged_screens", quantile(damagedScreens, 0.5)},
          {"rects", quantile(rects, 0.5)},
          {"soldiers_in_view", quantile(soldiers, 0.5)}};
}

// The damage alone, between lists of small quads scattered over the screen, of which every other one moves a pixel
// each frame: as many small rectangles as can come, far apart.
void addScatteredDamage(int quads) {
  benchmark::RegisterBenchmark(fmt::format("drawing/damage/scattered/{}", quads).c_str(), [=](benchmark::State& state) {
    std::mt19937 random(1);
    std::vector<Vec2> places;
    places.reserve(quads);
    for (int quad = 0; quad < quads; ++quad) {
      places.emplace_back(std::uniform_real_distribution(0.0f, Screen::kDeviceWidth - 8.0f)(random),
                          std::uniform_real_distribution(0.0f, Screen::kDeviceHeight - 8.0f)(random));
    }
    DrawList list;
    list.batches = {{0, false, {Vec2(0), Screen::deviceSize()}, 0, 6 * quads}};
    Damage damage;
    std::vector<double> times;
    double rects = 0;
    for (auto _ : state) {
      list.vertices.clear();
      for (int quad = 0; quad < quads; ++quad) {
        const Vec2 a = places[quad] + Vec2(quad % 2 == 0 ? static_cast<float>(times.size() % 2) : 0, 0);
        const Vec2 c = a + Vec2(8), b{c.x, a.y}, d{a.x, c.y};
        for (const Vec2 corner : {a, b, c, a, c, d}) list.vertices.push_back({corner, {255, 255, 255, 255}, Vec2(0)});
      }
      times.push_back(
          millisecondsOf([&] { rects = static_cast<double>(damage.update(list, Screen::deviceSize()).size()); }));
    }
    times.erase(times.begin());  // The first damages all.
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    state.counters["worst_ms"] = quantile(times, 1);
    state.counters["rects"] = rects;
  })->Iterations(kScatteredFrames);
}

}  // namespace

void addDrawingBenchmarks() {
  addGameBenchmark("drawing", drawCrowd);
  addGameBenchmark("drawing/crowded", drawCrowdedBattle);
  for (const int quads : {500, 1000}) addScatteredDamage(quads);
}

}  // namespace quarvel

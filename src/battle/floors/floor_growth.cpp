/*
 * Plays a table of stages that scale a floor vertically; `advance` turns each step into progress
 * within the current stage, and starts over after the last one.
 */
#include "battle/floors/floor_growth.h"

#include <algorithm>

namespace quarvel {
namespace {

struct Stage {
  float speed;
  float direction;
  float startScale;
  float length;
};

// clang-format off
constexpr Stage kStages[] = {
    {1.3f,  1, 0,     0.2f},  {1.1f,  1, 0.2f,  0.2f},  {0.95f,  1, 0.4f,  0.2f},  {0.8f,   1, 0.6f,  0.2f},
    {0.7f,  1, 0.8f,  0.1f},  {0.6f,  1, 0.9f,  0.1f},  {0.58f,  1, 1,     0.15f}, {0.5f,   1, 1.15f, 0.15f},
    {0.3f,  1, 1.4f,  0.1f},  {0.5f, -1, 1.3f,  0.15f}, {0.65f, -1, 1.15f, 0.15f}, {0.55f, -1, 1,     0.1f},
    {0.4f, -1, 0.9f,  0.05f}, {0.5f,  1, 0.85f, 0.15f}, {0.5f,   1, 1,     0.05f}, {0.4f,  -1, 1.05f, 0.05f},
};
// clang-format on

constexpr float kTallest = 1.2f;

}  // namespace

// Never goes back. The stage must be below 16, since `advance` uses it as an index.
void FloorGrowth::skipTo(int stage) { floorAnimeMode = std::max(floorAnimeMode, stage); }

FloorGrowth::Pose FloorGrowth::advance(float step) {
  const Stage& stage = kStages[floorAnimeMode];
  floorAnimeTime += step * stage.speed / stage.length;
  // Stage 8 would run from 1.4 to 1.5; the clamp holds the floor at 1.2 throughout.
  const float scale = std::clamp(stage.startScale + stage.length * stage.direction * floorAnimeTime, 0.0f, kTallest);
  if (floorAnimeTime >= 1) {
    floorAnimeTime = 0;
    ++floorAnimeMode;
  }
  if (floorAnimeMode < std::ssize(kStages)) return {scale, false};
  floorAnimeMode = 0;
  return {1, true};
}

}  // namespace quarvel

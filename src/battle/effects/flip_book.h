#pragma once

#include <span>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class Sprite;
class SpriteRenderer;

// A flash that plays its frames once wherever it is set, and then waits off screen for its next use.
class FlipBook : public Component {
 public:
  SpriteRenderer* sr = nullptr;
  std::span<const Sprite* const> syoukanSp;  // the frames

  void set(Vec2 at);

 protected:
  explicit FlipBook(float framesPerSecond) : framesPerSecond_(framesPerSecond) {}

 private:
  void awake() override { park(); }
  void update() override;
  void park();

  float framesPerSecond_;
  float time = 0;
};

// The flash of a summons.
class Syoukan : public FlipBook {
 public:
  Syoukan() : FlipBook(32) {}
};

// The flash of a warp or a sweep.
class Wapu : public FlipBook {
 public:
  Wapu() : FlipBook(35) {}
};

}  // namespace quarvel

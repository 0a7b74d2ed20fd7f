#pragma once

#include <optional>

#include "engine/math.h"
#include "foundation/scene/pools.h"

namespace quarvel {

class SpriteRenderer;

// The path of a coin or a chest: it pops out of its enemy, and then flies off past the top left corner. The flight is
// relative to the view, so it travels with a scrolling camera.
struct RewardFlight {
  // Moves the object; false once it has left.
  bool advance(GameObject& object);

  Vec2 tempPos{0};                 // where the pop begins
  float dx = 0;                    // its sideways speed
  float dybai = 1;                 // its height, as a factor
  float time = 0;                  // negative to begin late
  std::optional<Vec2> tempPos2{};  // where the flight began, from the bottom centre of the view
};

// What a flying coin and a flying chest share; each has a pool of its own.
template <class T>
class FlyingReward : public PoolObjMana<T> {
 protected:
  void launch(const RewardFlight& flight) {
    flight_ = flight;
    this->object().setPosition(flight.tempPos);
    this->object().setActive(true);
  }

 private:
  void update() override {
    if (flight_.advance(this->object())) return;
    this->ReturnPool();
    this->object().setActive(false);
  }

  RewardFlight flight_;
};

// A coin that pops out of a slain enemy and flies off.
class GetCoin : public FlyingReward<GetCoin> {
 public:
  void onFunc(Vec2 at) { toss(at, 0); }
  // The same, skipping ("tobasi") part of the pop.
  void onFuncTimeTobasi(Vec2 at);

 private:
  void toss(Vec2 at, float skipped);
};

// A dropped chest, which does the same.
class GetItem : public FlyingReward<GetItem> {
 public:
  SpriteRenderer* sr = nullptr;

  // Chest number `i` starts a little later and farther to the right than the one before.
  void onFuncItem(Vec2 at, int i);
};

}  // namespace quarvel

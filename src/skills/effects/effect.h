#pragma once

#include <optional>
#include <span>

#include "engine/render/sprite_renderer.h"
#include "foundation/numbers/big_number.h"
#include "foundation/scene/pools.h"

// What the skill effects have in common. Each is started by its ActEffect, runs by itself and then returns to its pool;
// nothing cancels one. Positions are in world units.
namespace quarvel {

class Enemy;
class My;

using Frames = std::span<const Sprite* const>;

// One life of a pooled unit.
class UnitLife {
 public:
  UnitLife() = default;
  explicit UnitLife(My& unit);

  // Null once the unit has begun another life. A unit that has only died is still given.
  My* get() const;

 private:
  Ref<My> unit_;
  int myHash = 0;
};

// Where an enemy stood. A blow that lands later hits whoever stands there then.
struct EnemySlot {
  int floorIndex = 0;
  int orderIndex = 0;

  static EnemySlot of(const Enemy& enemy);
  // Null when nobody there can take damage.
  Enemy* target() const;
};

// The attack of a soldier kind at its current level, times a factor.
BigDoubleQOR kindAttack(int soldierID, double factor);
// A share of what the enemy has left, less 1 so that it never kills one that has more than 1.
BigDoubleQOR shareOfHitPoints(const Enemy& enemy, double share);
// Deals a single-target skill hit, made stronger by a transformed princess knight on `floorIndex`.
// True when it killed a boss and the gate item grants the attacker a warp.
bool strikeEarnsWarp(Enemy& enemy, BigDoubleQOR damage, std::optional<int> floorIndex);
void applyAngelBonus(BigDoubleQOR& damage, int floorIndex);
// In degrees.
float randomTurn();

// The base of an effect that plays a list of sprites once.
class StripEffect : public EasyPoolObjExt {
 public:
  Frames sps;
  SpriteRenderer* sr = nullptr;

 protected:
  // Shows the first frame and takes the object out of its pool.
  void play(float seconds);
  // Adds this frame's time, and gives the index that is due. It may lie past the end.
  int advance();
  // Shows that frame, or ends the effect when there is none.
  void show(int index);
  float progress() const { return time / timeMax; }

  // A frame has been put on `sr`.
  virtual void onFrame(int /*index*/) {}

 private:
  void update() override { show(advance()); }

  float time = 0;
  float timeMax = 1;
  int tempIndex = -1;  // the frame shown
};

// Plays a list of sprites round and round.
class SpriteLoop : public Component {
 public:
  static constexpr float kFramesPerSecond = 12;

  SpriteLoop(SpriteRenderer& renderer, Frames frames) : renderer_(renderer), frames_(frames) {}

 private:
  void onEnable() override;
  void update() override;

  SpriteRenderer& renderer_;
  Frames frames_;
  float position_ = 0;  // in frames
};

}  // namespace quarvel

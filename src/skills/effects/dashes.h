#pragma once

#include "skills/effects/effect.h"

namespace quarvel {

// A streak that stands for a unit rushing at an enemy. The unit is hidden and still until the streak reaches its
// arrival frame. The dash deals no damage: the unit's next attack does.
class Dash : public StripEffect {
 public:
  // Shows the blow on arrival.
  using Strike = void (*)(My& unit, Enemy& enemy);

  void ActEffect(My& unit, Vec2 target, Enemy& foe, Strike strike);

 protected:
  explicit Dash(int arrivalFrame) : arrivalFrame_(arrivalFrame) {}

  virtual void place(Vec2 target, float facing) = 0;
  virtual void fade() {}

 private:
  void update() override;
  void arrive(Strike strike) const;

  const int arrivalFrame_;
  UnitLife my;
  Ref<Enemy> enemy;
  Vec2 nextPos{0};
  Strike moveComp = nullptr;  // null once it has arrived
};

// The dash of the swallow cut ("tubame gaesi").
class SolSkill_TubameGaesi_Dash : public Dash {
 public:
  SolSkill_TubameGaesi_Dash() : Dash(2) {}

 private:
  void place(Vec2 target, float facing) override;
};

// The dash of godspeed ("sinsoku"), which fades as it goes.
class SolSkill_Sinsoku_Dash : public Dash {
 public:
  SolSkill_Sinsoku_Dash() : Dash(3) {}

 private:
  void place(Vec2 target, float facing) override;
  void fade() override { sr->color.a = 0.8f - 0.4f * progress(); }
};

}  // namespace quarvel

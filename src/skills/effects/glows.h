#pragma once

#include "skills/effects/effect.h"

// The pictures of what support skills do. None of them changes the battle.
namespace quarvel {

// The base of a picture that is shown for a fixed time.
class Glow : public EasyPoolObjExt {
 protected:
  void showAt(Vec2 position, float seconds);
  // Every frame, with the share of the time that has passed.
  virtual void animate(float /*progress*/) {}

 private:
  void update() override;

  float time = 0;
  float timeMax = 1;
};

// The mark of black magic's debuff. It stays where the enemy appeared.
class SolSkill_Debahu : public Glow {
 public:
  void ActEffect(const Enemy& enemy);
};

// The shield of the holy knight's blessing ("seikisi no kago").
class SolSkill_SeikisiNoKago : public Glow {
 public:
  SpriteRenderer* sr1 = nullptr;
  SpriteRenderer* sr2 = nullptr;  // its shine

  void ActEffect(const My& unit);

 private:
  void animate(float progress) override;

  float firstY_ = 0;
  float rtime = 0;  // the phase of its tremble
};

// A heal. It is a child of the healed unit, and does not pass on to the unit's next life.
class SolSkill_Heel : public Glow {
 public:
  void ActEffect(My& unit);

 private:
  void animate(float progress) override;

  UnitLife my;
};

// The extra heal, over a whole floor.
class SolSkill_ExtraHeel : public Glow {
 public:
  void ActEffect(int floor);
};

// The circle out of which a tamer's creature comes.
class SolSkill_TeimaStartEffect : public Glow {
 public:
  void ActEffect(Vec2 position, float size);

 private:
  void animate(float progress) override;

  float scale = 1;
};

}  // namespace quarvel

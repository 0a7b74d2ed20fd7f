#pragma once

#include <array>
#include <vector>

#include "skills/effects/effect.h"

// What a unit wears for one life. Each is a child of the unit, rests with it in the pool, and ends when the unit's next
// life begins.
namespace quarvel {

// The base of a transformation ("hensin"): tinted copies of the unit's picture that follow its animation.
class SolSkill_Hensin : public EasyPoolObjExt {
 public:
  std::vector<SpriteRenderer*> copies;

  void ActEffect(My& unit);

 protected:
  virtual void follow(const My& unit);

 private:
  void update() override;

  UnitLife my;
};

// The shadow knight and the war god.
class SolSkill_Hensin_KagenoKisi : public SolSkill_Hensin {};
class SolSkill_Hensin_Senzin : public SolSkill_Hensin {};

// The angel ("tensi").
class SolSkill_Hensin_Tensi : public SolSkill_Hensin {
 public:
  GameObject* wakka = nullptr;          // the halo
  SpriteRenderer* hane_usir = nullptr;  // the rear wing
  SpriteRenderer* hane_mae_ = nullptr;  // the front wing

 private:
  void onEnable() override { time = 0; }
  void follow(const My& unit) override;

  float time = 0;
};

// A heart for each extra life ("tuika": additional). It bursts when that life is lost.
class SolSkill_TuikaLife : public EasyPoolObjExt {
 public:
  static constexpr int kHearts = 4;

  std::array<SpriteRenderer*, kHearts> sr{};

  void ActEffect(My& unit);

 private:
  enum class InfoType {
    Lifeあり,          // there
    Life消去中,        // bursting
    Life消去完了,      // gone
    Lifeもともとない,  // never there
  };

  void update() override;

  UnitLife my;
  std::array<InfoType, kHearts> infos{};
};

}  // namespace quarvel

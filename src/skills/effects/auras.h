#pragma once

#include <array>

#include "battle/floors/floor_info.h"
#include "skills/effects/effect.h"

namespace quarvel {

// The picture of an aura over one floor. It swells while the floor's aura has time left and dies down afterwards; what
// the aura does never depends on it.
class FloorAura : public EasyPoolObjExt {
 public:
  // Where the floors keep the state of one kind of aura.
  struct Marks {
    float FloorInfo::*timeLeft;
    bool FloorInfo::*isShown;
  };

 protected:
  // `interval` is the seconds between two updates of the picture.
  FloorAura(Marks marks, float interval) : marks_(marks), interval_(interval) {}

  // A new aura (`isTime0`) fades in; one that only comes into view is there at once.
  void begin(int floorIndex, bool isTime0);
  virtual void animate(float elapsed) = 0;

  float time = 0;
  float colorBairitu = 0;  // its strength, from 0 to 1

 private:
  void update() override;
  bool hasRunOut() const;

  const Marks marks_;
  const float interval_;
  int floor = 0;
  bool isDead = false;   // dying down
  float time優先低 = 0;  // since the last update
};

// Hellfire ("gokuen"), on the floor of a flame sorcerer.
class SolSkill_Gokuen : public FloorAura {
 public:
  static constexpr Marks kMarks{&FloorInfo::SolSkill_炎の魔道士_獄炎_生成Time,
                                &FloorInfo::SolSkill_IsCreate_炎の魔道士_獄炎};

  SolSkill_Gokuen() : FloorAura(kMarks, 0.03f) {}

  Frames syoukanSp;
  SpriteRenderer* sr5 = nullptr;  // the flames that pulse...
  SpriteRenderer* sr8 = nullptr;  // ...and the steady ones

  void ActEffect(int floorIndex, bool isTime0);
  // Burns the enemies of all such floors, twice a second.
  static void StaticUpd(float dt);

 private:
  void animate(float elapsed) override;

  static inline float attackTime = 0;

  float r1 = 0;  // phase
  float r2 = 0;  // pulse rate
};

// One rising spark of the angel aura.
class SolSkill_TensiBuf_Hkari : public Component {
 public:
  std::array<SpriteRenderer*, 3> layers{};

  // Every third spark is brighter and every fourth larger.
  void Init(int slot);
  void UPD(float elapsed, float strength);

 private:
  int index = 0;
  float brightness_ = 0;
  float time = 0;
  float timeMax = 3;
  float hMax = 70;
};

// The angel aura ("tensi buff"), on the floor of a transformed princess knight.
class SolSkill_TensiBuf : public FloorAura {
 public:
  static constexpr Marks kMarks{&FloorInfo::SolSkill_プリセンスナイト_真の姿_生成Time,
                                &FloorInfo::SolSkill_IsCreate_プリセンスナイト_真の姿};

  SolSkill_TensiBuf() : FloorAura(kMarks, 0.05f) {}

  SpriteRenderer* sr1 = nullptr;    // the glow
  SpriteRenderer* sr2 = nullptr;    // the wings
  SpriteRenderer* kiri1 = nullptr;  // "kiri": mist
  SpriteRenderer* kiri2 = nullptr;
  std::array<SolSkill_TensiBuf_Hkari*, 12> hikariAry{};

  void ActEffect(int floorIndex, bool isTime0);

 private:
  void animate(float elapsed) override;

  float r1 = 0;  // vary the rates of its swaying
  float r2 = 0;
};

}  // namespace quarvel

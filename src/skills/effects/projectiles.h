#pragma once

#include <array>

#include "skills/effects/effect.h"

// The field attacks that fall from the sky on one enemy.
namespace quarvel {

// Large and small red, and two blue ones.
enum class ExplosionLook { 赤大, 赤小, 青1, 青2 };

// An explosion ("bakuhatu"). It is only a picture.
class SolSkill_Bakuhatu : public StripEffect {
 public:
  using SpsType = ExplosionLook;

  std::array<Frames, 4> strips;  // by SpsType

  void ActEffect(Vec2 position, float scale, SpsType spsType, float seconds);
};

// A projectile ("hassyabutu"). It explodes where its target stood, and hits whoever is there on arrival.
class SolSkill_Hassyabutu : public EasyPoolObjExt {
 public:
  // Fireball, meteor, ancient meteor.
  enum class HasshaType { ファイアボール, メテオ, 古代メテオ };

  Frames sps;
  SpriteRenderer* sr = nullptr;

  void ActEffect(const Enemy& enemy, const BigDoubleQOR& blow, HasshaType type);

 private:
  void update() override;
  void land();

  EnemySlot target_;
  BigDoubleQOR damage;
  HasshaType hasshaType = HasshaType::ファイアボール;
  Vec2 firstPos{0};
  Vec2 targetPos{0};
  float time = 0;
  float paraparaTime = 0;  // "parapara" is a flip book: the time on this frame, and the frames shown
  std::size_t paraparaIndex = 0;
};

// Lightning ("kaminari"). It deals its damage in slices while the bolt stands, and the rest at the end.
class SolSkill_Kaminari : public EasyPoolObjExt {
 public:
  Frames sps;
  SpriteRenderer* sr = nullptr;

  void ActEffect(const Enemy& enemy, float size, const BigDoubleQOR& damage);

 private:
  void update() override;
  // Takes it off what is left.
  void ActAttack(BigDoubleQOR damage);

  EnemySlot target_;
  BigDoubleQOR damageSum;  // still to deal
  BigDoubleQOR damage1;    // one slice
  float scale = 1;
  float time = 0;
  float damageTime = 0;
  float paraparaTime = 0;
  std::size_t paraparaIndex = 0;
};

}  // namespace quarvel

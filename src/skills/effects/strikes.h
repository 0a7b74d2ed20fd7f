#pragma once

#include "skills/effects/effect.h"

// The blows that one unit deals to one enemy.
namespace quarvel {

// The flash of a critical hit, which also accompanies most other strikes.
class SolSkill_Critical : public StripEffect {
 public:
  // Without a colour it has its template's.
  void ActEffect(Vec2 position, float scale, std::optional<Color> color = std::nullopt);
  void ActEffect(const My& unit, const Enemy& enemy, float scale, std::optional<Color> color);

 private:
  std::optional<Color> ownColor_;
};

// The samurai's swallow cut ("tubame gaesi"), and in black the ninja's shadow stitch.
class SolSkill_TubameGaesi_Attack : public StripEffect {
 public:
  void ActEffect(const My& unit, const Enemy& enemy, float rotate, float plusY, Color color);

 private:
  void onFrame(int index) override;
};

// The splash that follows a swallow cut.
class SolSkill_Blood : public StripEffect {
 public:
  void ActEffect(Vec2 position, float rotate, bool flipX, float firstAlpha, float scale);
};

// The strike at the end of a godspeed ("sinsoku") dash.
class SolSkill_Sinsoku_Attack : public StripEffect {
 public:
  void ActEffect(const My& unit);
};

// The sword saint's strike, in three layers.
class SolSkill_KenseiNoItigeki : public StripEffect {
 public:
  SpriteRenderer* sr1 = nullptr;
  SpriteRenderer* sr2 = nullptr;

  void ActEffect(const My& unit, const Enemy& enemy);

 private:
  void onFrame(int index) override;
};

// The paladin's lance. It deals its damage as it lands, unless the paladin is gone by then.
class SolSkill_HolyLance : public StripEffect {
 public:
  void ActEffect(My& unit, const Enemy& enemy);
  // The damage without the picture.
  static void ActAttack(My& unit, EnemySlot slot);

 private:
  void update() override;

  UnitLife my;
  EnemySlot target_;
  bool isDamage = false;  // dealt
};

// The blast in which a war god ("senzin") destroys itself ("zibaku").
class SolSkill_SenzinZibaku : public StripEffect {
 public:
  void ActEffect(const My& unit, const Enemy& enemy);
  static void ActAttack(EnemySlot slot);

 private:
  void update() override;

  EnemySlot target_;
  bool isDamage = false;
};

}  // namespace quarvel

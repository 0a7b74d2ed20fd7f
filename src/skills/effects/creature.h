#pragma once

#include "skills/effects/effect.h"
#include "skills/skill_names.h"

namespace quarvel {

// The creature of a tamer ("teima"). It runs up the tower ahead of the units and bites a share off each enemy that it
// passes, until its bites are spent or the open floors end.
class SolSkill_Teima : public EasyPoolObjExt {
 public:
  struct Creature {
    int tamer;
    SolSkillName skill;
    int picture;  // in `sps`
  };

  Frames sps;
  SpriteRenderer* sr = nullptr;
  SpriteRenderer* sr2 = nullptr;  // its shadow

  // None for a kind that is no tamer.
  static std::optional<Creature> creatureOf(int soldierID);

  // It flies `height` above the floor.
  void ActEffect(const My& unit, float height);

 private:
  void update() override;
  void run(float dt);
  // False when there is no next floor.
  bool climb();
  void bite(float x);
  void hopAway(float dt);
  void show(float scale, float alpha);
  float flightY() const;

  int floorIndex = 0;
  float plusY = 0;
  float time0 = 0;          // negative while it waits to appear
  float time = 0;           // since it began to run...
  float kaidanEndTime = 0;  // ...and since it reached this floor
  float animationTime = 0;
  double atkDamageWariai = 0;  // the share of hit points that a bite takes
  int attackLeftCount = 0;
  int attackEndEnemyId = -1;  // the enemy last bitten
  float isDeadTime = 0;       // since the last bite
};

}  // namespace quarvel

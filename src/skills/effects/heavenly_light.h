#pragma once

#include <array>
#include <vector>

#include "skills/effects/effect.h"

namespace quarvel {

// The heavenly light ("ten no hikari") on one of the three top floors, whose enemies pay more: mist, clouds and beams.
class SolSkill_TenoHikari : public EasyPoolObjExt {
 public:
  std::array<SpriteRenderer*, 5> kiri{};  // mist
  std::array<SpriteRenderer*, 5> kumo{};  // clouds
  // Two swaying beams, a child of each, and four still ones.
  std::array<SpriteRenderer*, 8> light{};

  void ActEffect(int floor);
  // Fades out, and then returns to the pool.
  void Dead() { isDead = true; }
  // Moves the lights whenever the highest attackable floor changes.
  static void StaticUpd();

 private:
  void update() override;
  void setAlphas(float share);
  void sway();

  static inline int 最高階層_天女_天の光 = -1;                     // the highest attackable floor as last seen
  static inline std::vector<SolSkill_TenoHikari*> TenoHikariList;  // those that are not fading out

  int fl = 0;  // its floor index
  bool isStartAnime = true;
  bool isDead = false;
  float time = 0;
  // Random numbers, so that no two lights move alike.
  float r = 0;
  float r2 = 0;
  float r3 = 0;
};

}  // namespace quarvel

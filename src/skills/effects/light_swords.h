#pragma once

#include <array>

#include "skills/effects/effect.h"

namespace quarvel {

class Data_MakensiHikarinoKen;

// A light sword ("hikari no ken"). It circles its swordsman until it is aimed, turns, flies and hits. It vanishes with
// the swordsman, also in flight.
class SolSkill_HikarinoKen : public EasyPoolObjExt {
 public:
  // The blade, its two edges, and two glows.
  SpriteRenderer* sr__ = nullptr;
  SpriteRenderer* sr11 = nullptr;
  SpriteRenderer* sr12 = nullptr;
  SpriteRenderer* sr2_ = nullptr;
  SpriteRenderer* sr3_ = nullptr;

  // `index` is its place in the volley.
  void ActEffect(My& unit, int index);
  void SetEnemy(const Enemy& enemy, Vec2 target);

 private:
  void update() override;
  void circle(const Data_MakensiHikarinoKen& holder);
  // True when it has arrived.
  bool fly();
  void hit();
  void grow();
  // 0 is the blue of a circling sword, 1 the red of an aimed one.
  void tint(float heat);
  Vec2 circlingPosition() const;

  UnitLife my;
  EnemySlot target_;
  int createCount = 0;
  Vec2 localPos{0};  // from the swordsman's centre
  Vec2 firstPos{0};
  Vec2 targetPos{0};
  float time = 0;
  float rotaTime = 0;    // since it was aimed
  float targetTime = 0;  // of the flight
  float targetTimeMax = 0;
  float r1 = 0;  // how fast each glow shimmers
  float r2 = 0;
  bool isScale = false;  // fully grown
  bool isEne = false;    // aimed
  bool isFire = false;   // launched
};

// The light swords of one magic swordsman ("makensi"): it gathers them one by one, and sends them all at the next enemy
// ahead. It lasts for one life of the unit.
class Data_MakensiHikarinoKen {
 public:
  Data_MakensiHikarinoKen();

  void UPD(My& unit, float elapsed);

  // The clock of the circling, and the number of swords gathered.
  float kentime() const { return kentime_; }
  int createIndex() const { return createIndex_; }

 private:
  void SkillDataUpd();

  std::array<SolSkill_HikarinoKen*, 7> ary{};
  float createTime;
  float kentime_;
  float createTimeMax = 0;      // seconds between two swords
  float createTimeBairitu = 1;  // haste
  float skillDataUpdTime = 0;
  int createIndex_ = 0;
  int createIndexMax = 0;
};

}  // namespace quarvel

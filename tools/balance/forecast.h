#pragma once

#include "balance/almanac.h"

namespace quarvel {

// A battle reckoned as steady streams of fighters, each of which strikes until the enemy's answers have killed it. It
// knows nothing of soldier skills, doping, warps or the mystic keys, so it errs on the slow side.
class Forecast {
 public:
  static constexpr double kTapsPerSecond = 4;
  // Older kinds than these add nothing, even awakened.
  static constexpr int kLeadingKinds = 8;
  // How far below the top a player can tap without scrolling.
  static constexpr int kFloorsInView = 4;

  struct Outlook {
    double bossSeconds = 0;  // of fighting until the top floor's boss falls; infinite if it never does
    Amount income = 0;       // coins a second until then
  };

  // What the player does besides tapping, and whether the soldiers have caught up with the front.
  struct Effort {
    bool soldiers = true;
    bool ultimateSummon = false;
    bool greatFairies = false;
  };

  // The army against floor number `top`.
  Forecast(Almanac& almanac, const Army& army, int top, Effort effort);

  // Damage a second to the top floor's enemies: the yardstick for purchases.
  Amount strength() const;
  // With the heroes summoned on that floor.
  Outlook outlook(int tappedFloor) const;
  // Where tapping earns most.
  int richestFloor() const;
  // The seconds that the top floor takes even if every blow kills.
  double walkingSeconds() const;
  // What the top floor's enemies pay if each falls once.
  Amount bounty() const;

 private:
  // Attack and hit points are in units of those of the top floor's enemies.
  struct Stream {
    double rate = 0;  // fighters a second
    double attack = 0;
    double hp = 0;
    double shield = 0;  // answers that it ignores

    double blows(double enemyAttack) const;
  };

  static constexpr int kHeroStreams = 4;  // heroes, berserkers, demons, fairies
  using Streams = std::array<Stream, kHeroStreams + kLeadingKinds>;

  double addSoldiers(const Army& army, bool areThere);
  void addHeroes(const Army& army, double soldierAttack, Effort effort);
  double skillShare(const Army& army, int entry) const;
  Amount coinsOf(int floor) const;

  Almanac& almanac_;
  int top_;
  Amount attackScale_;
  Amount hpScale_;
  double heroSpeed_;
  Streams streams_;
};

}  // namespace quarvel

#include "balance/forecast.h"

#include <limits>

#include "battle/floors/geometry.h"
#include "battle/units/unit_manager.h"

namespace quarvel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// By slot, as in the battle.
constexpr double kHpFactors[] = {1, 1.08, 1.14, 1.22, 1.35};
constexpr double kCoinFactors[] = {1, 1.1, 1.24, 1.38, 1.52};
constexpr double kFairyAttack = 6;  // of the hero's
constexpr int kFirstChestMonsterFloor = 26;

constexpr double kRegeneration = 0.1 / 3;  // of an enemy's hit points, a second
constexpr double kSlotEmptySeconds = 5.3;  // from a death until the next enemy can be hit
constexpr double kDyingSeconds = 1.1;
constexpr double kFallSeconds = 0.3;
constexpr double kKnockBackSeconds = 0.43;
constexpr double kKnockBackLength = 76;
// In world units: from where a hero appears to a middling enemy and to the boss, and across a whole floor.
constexpr double kWayToEnemy = 90;
constexpr double kWayToBoss = 175;
constexpr double kWayAcross = 2 * kStairsX;

// A fighter that lasts longer than this is soon outclassed by fresh ones.
constexpr double kMostBlows = 30;
// Floors further down than this pay next to nothing.
constexpr int kPayingFloors = 9;
// Keeps a ratio of two amounts within a double.
constexpr Amount kVast = 1e100;

double ratio(Amount amount) { return static_cast<double>(std::min(amount, kVast)); }

}  // namespace

// The last blow is struck whatever is left, so on average half a blow comes free.
double Forecast::Stream::blows(double enemyAttack) const {
  return std::clamp(hp / enemyAttack + 0.5, 1.0, kMostBlows) + shield;
}

Forecast::Forecast(Almanac& almanac, const Army& army, int top, Effort effort)
    : almanac_(almanac), top_(top), heroSpeed_(almanac.heroSpeed(army.heroLevel())) {
  const Almanac::Items& items = almanac.items();
  const double powerUp = 1 + skillShare(army, kEntryPowerUp);
  attackScale_ = powerUp * items.attack / (almanac.floor(top).hp * items.enemyHp);
  hpScale_ = powerUp * items.hp / (almanac.floor(top).attack * items.enemyAttack);
  addHeroes(army, addSoldiers(army, effort.soldiers), effort);
}

double Forecast::skillShare(const Army& army, int entry) const {
  return 0.01 * almanac_.skill(entry, army.entries[entry]).first;
}

// Returns their summed attack, of which fame lends the hero a share.
double Forecast::addSoldiers(const Army& army, bool areThere) {
  const Almanac::Items& items = almanac_.items();
  const double training = 1 - skillShare(army, kEntryTraining);
  double attack = 0;
  for (int kind = army.unlockedKinds() - 1, i = kHeroStreams; kind >= 0 && i < std::ssize(streams_); --kind, ++i) {
    const Ladder::Rung& rung = almanac_.soldier(kind).at(army.soldiers[kind]);
    const int awakened = awakening(army.soldiers[kind]);
    streams_[i] = {areThere ? 1 / (almanac_.spawnInterval(kind) * training) : 0,
                   ratio((rung.attack + items.addedAttack) * attackScale_) * items.awakenedAttack[awakened],
                   ratio(rung.hp * hpScale_) * items.awakenedHp[awakened]};
    attack += streams_[i].attack;
  }
  return attack;
}

void Forecast::addHeroes(const Army& army, double soldierAttack, Effort effort) {
  const Almanac::Items& items = almanac_.items();
  const Ladder::Rung& rung = almanac_.hero().at(army.heroLevel());
  const double fame = skillShare(army, kEntryFame);
  const double attack = ratio((rung.attack + items.addedAttack) * attackScale_) + fame * soldierAttack;
  const double hp = ratio(rung.hp * hpScale_);
  const double berserkers = skillShare(army, kEntryBerserker) * items.berserkerChance;
  const double demons = (1 - berserkers) * items.demonChance;
  streams_[0] = {1 - berserkers - demons, attack, hp};
  streams_[1] = {berserkers, attack * 5 * items.might, hp * 3 * items.might};
  streams_[2] = {demons, attack * (10 * items.might + 5), hp * (18 * items.might + 14), items.demonShield};

  // Heroes and berserkers hold a place while they live; demons do not.
  const double blowSeconds = (kKnockBackSeconds + kKnockBackLength / heroSpeed_) / items.steadiness;
  double lifetime = 0;
  for (const Stream& stream : std::span(streams_).first(2)) {
    const double arrival = kFallSeconds + kWayToEnemy / heroSpeed_;
    lifetime += stream.rate * (arrival + (stream.blows(1) - 1) * blowSeconds + kDyingSeconds);
  }
  double places = almanac_.skill(kEntrySummon, army.entries[kEntrySummon]).first + items.extraHeroes;
  double summons = kTapsPerSecond * items.heroesPerTap;
  if (effort.ultimateSummon) {
    const Almanac::Skill& skill = almanac_.skill(kEntryUltimateSummon, army.entries[kEntryUltimateSummon]);
    places += skill.first;
    // The game summons at most once a frame, and only after a whole interval has passed.
    summons = 60 / (std::floor(60 / skill.second) + 1);
  }
  for (Stream& stream : std::span(streams_).first(3)) stream.rate *= std::min(summons, places / lifetime);
  if (effort.greatFairies) streams_[3] = {1 / MyManager::playerSkill_新妖精LV2_出現TimeMax, attack * kFairyAttack};
}

Amount Forecast::strength() const {
  double damage = 0;
  for (const Stream& stream : streams_) damage += stream.rate * stream.blows(1) * stream.attack;
  return damage * almanac_.floor(top_).hp;
}

Amount Forecast::coinsOf(int floor) const {
  const Almanac::Items& items = almanac_.items();
  const bool hasChestMonsters = floor >= kFirstChestMonsterFloor && !isFifthFloor(floor - 1);
  return almanac_.floor(floor).coins * items.coins * (hasChestMonsters ? items.chestMonsterCoins : 1);
}

// An enemy holds the streams up while it lives and lets them by while its slot is empty, so each one thins out what
// reaches the next.
Forecast::Outlook Forecast::outlook(int tappedFloor) const {
  const Almanac::Floor& top = almanac_.floor(top_);
  const double regeneration = kRegeneration * almanac_.items().regeneration;
  const bool hasSoldiers = streams_[kHeroStreams].rate > 0;
  double soldiersLeft = 1, heroesLeft = 0;
  Outlook outlook;
  for (int number = hasSoldiers ? std::max(top_ - kPayingFloors, 1) : tappedFloor; number <= top_; ++number) {
    if (number == tappedFloor) heroesLeft = 1;
    const Almanac::Floor& floor = almanac_.floor(number);
    const double hp = ratio(floor.hp / top.hp), attack = ratio(floor.attack / top.attack);
    double heroKills = 0, soldierKills = 0;  // a second, of a plain enemy
    for (int i = 0; i < std::ssize(streams_); ++i) {
      const Stream& stream = streams_[i];
      (i < kHeroStreams ? heroKills : soldierKills) +=
          stream.rate * stream.blows(attack) * std::min(stream.attack / hp, kHpFactors[floor.enemies / 2]);
    }
    double coins = 0;
    for (int slot = 0; slot < floor.enemies; ++slot) {
      const double pace = (heroKills * heroesLeft + soldierKills * soldiersLeft) / kHpFactors[slot] - regeneration;
      const double seconds = pace > 0 ? 1 / pace : kNever;
      coins += kCoinFactors[slot] / (seconds + kSlotEmptySeconds);
      if (number == top_) outlook.bossSeconds += seconds;
      const double passing = kSlotEmptySeconds / (seconds + kSlotEmptySeconds);
      heroesLeft *= passing;
      soldiersLeft *= passing;
    }
    outlook.income += coins * coinsOf(number);
  }
  return outlook;
}

int Forecast::richestFloor() const {
  int richest = top_;
  Amount best = 0;
  for (int floor = top_; floor >= std::max(top_ - kFloorsInView, 1); --floor) {
    if (const Amount income = outlook(floor).income; income > best) {
      best = income;
      richest = floor;
    }
  }
  return richest;
}

// Heroes that survive fill all the places, and then the front moves only as fast as they walk and climb.
double Forecast::walkingSeconds() const {
  if (streams_[0].blows(1) < kMostBlows) return kFallSeconds + kWayToBoss / heroSpeed_;
  const double stairs = kFloorHeight / (0.6 * almanac_.items().stairsSpeed);
  return (kWayAcross + stairs) / heroSpeed_;
}

Amount Forecast::bounty() const {
  double coins = 0;
  for (int slot = 0; slot < almanac_.floor(top_).enemies; ++slot) coins += kCoinFactors[slot];
  return coins * coinsOf(top_);
}

}  // namespace quarvel

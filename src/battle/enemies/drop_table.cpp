// Which bosses carry equipment chests in a run. The table is rolled once, when the run begins.

#include <algorithm>
#include <array>
#include <span>

#include "battle/enemies/enemy_manager.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/numbers/knees.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using DropTable = std::map<int, int>;

// Up to three floor indexes; 0 marks an unused place.
using Bosses = std::array<int, 3>;

// The bosses taken when a draw falls below `below`.
struct Choice {
  float below;
  Bosses bosses;
};

// Indexed by the number of resets: the first run has chests on the bosses of floors 40 and 70.
constexpr Bosses kFirstRuns[] = {{39, 69}, {19, 39, 69}, {49, 69}, {39, 79}, {59}, {19, 49, 79}, {49}, {39, 59}};

// The limits are cumulative and must ascend, because choose() takes the first one above the draw.
// A draw of 0.3 passes 0.1 and 0.25 and takes {39, 59}; from 0.8 up nothing matches and the caller
// supplies the fallback.
constexpr Choice kGenerous[] = {{0.1f, {39, 69}}, {0.25f, {49, 69}}, {0.4f, {39, 59}}, {0.6f, {39}}, {0.8f, {49}}};
constexpr Choice kGenerousVeteran[] = {{0.07f, {49, 79}}, {0.14f, {39, 69}}, {0.21f, {39, 79}}, {0.25f, {79}},
                                       {0.35f, {39}},     {0.6f, {49}},      {0.8f, {59}}};
constexpr Choice kModest[] = {{0.15f, {79}},     {0.3f, {59}},      {0.45f, {49}},   {0.66f, {69}},
                              {0.74f, {39, 69}}, {0.82f, {49, 79}}, {0.9f, {59, 79}}};
constexpr Choice kMeagre[] = {{0.1f, {79}}, {0.2f, {59}}, {0.3f, {49}}, {0.4f, {69}}};

constexpr Knee<double> kLuckKnees[] = {{0.1f, 0.5, 0.05f}, {0.2f, 0.5, 0.1f}, {0.3f, 0.5, 0.15f}, {0.4f, 0.5, 0.2f}};
constexpr Knee<double> kChanceKnees[] = {{0.1, 0.8, 0.02}, {0.15, 0.7, 0.045}, {0.2, 0.7, 0.06},   {0.25, 0.7, 0.075},
                                         {0.3, 0.6, 0.12}, {0.35, 0.6, 0.12},  {0.37, 0.5, 0.185}, {0.38, 0.5, 0.19},
                                         {0.4, 0.5, 0.2},  {0.41, 0.4, 0.246}, {0.42, 0.4, 0.252}, {0.43, 0.4, 0.258},
                                         {0.44, 0.0, 0.44}};

constexpr int kFirstRolledFloor = 200;
constexpr int kLastRolledFloor = 2600;

std::optional<Bosses> choose(float draw, std::span<const Choice> choices) {
  for (const Choice& choice : choices) {
    if (draw < choice.below) return choice.bosses;
  }
  return std::nullopt;
}

// Appends a mark per stage, so the end of the string shows how far the roll has come.
void trace(std::string_view letters) { MainParameMana::errorCheckStr214 += letters; }

// One roll of the table. Keys are floor indexes: 39 is the boss of floor 40.
class DropRoll {
 public:
  DropRoll(double item23, int resets) : resets_(resets), rate_(item23 * 0.01 + 1) {
    // A softened bonus of 0.25 gives luck 0.25 and tolerance 0.45. Luck stops at 0.5, which bounds
    // the chances built on it below.
    const double softened = soften<double>(item23 * 0.01, kLuckKnees);
    luck_ = std::min(softened, 0.5);
    tolerance_ = softened > 0.5 ? 1 : std::clamp(softened * 2.2 - 0.1, 0.0, 1.0);
  }

  void rollBelowFloor100() {
    const bool scripted = resets_ >= 0 && resets_ < std::ssize(kFirstRuns);
    for (int floor : scripted ? kFirstRuns[resets_] : earlyBosses()) {
      // Skipping the unused places keeps a false entry for index 0 out of the table.
      if (floor != 0) table[floor] = 1;
    }
  }

  void rollFixedBosses() {
    table[99] = 1;
    table[119 + 10 * Random::range(0, 2)] = 1;
    table[149] = 1;
    table[159 + 10 * Random::range(0, 3)] = 1;
  }

  void rollExtraBelowFloor200() {
    if (ItemFuncExtends::GetItemLV(ItemID::i39ギルド帽子) == 0) {
      // May name a boss that rollFixedBosses already chose. Assigning 1, not adding, leaves it
      // with one chest.
      table[169] = 1;
    } else if (resets_ % 5 == 1 || resets_ % 13 == 1 || Random::value() < (luck_ + 1) * 0.05) {
      const int first = Random::value() < 0.5f ? 109 : 159;
      table[first + 10 * Random::range(0, 3)] = 1;
    }
  }

  // Walks the bosses by floor number and writes them at number - 1. `recent` counts the random
  // hits of the current hundred, lowers the chance of further ones, and at the hundred tells
  // evenOut what to correct. The fixed chests on floors ending in 50 and 00 are set after the
  // random roll and replace its result, though a hit there still counts.
  void rollUpperFloors(int bestDropFloor) {
    int recent = 0;
    for (int number = kFirstRolledFloor; number <= kLastRolledFloor; number += 10) {
      int& chests = table[number - 1];
      chests = 0;
      double chance = EnemyFloorManager::GetItem23ItemDoropRitu(number, rate_, recent);
      if (streakIsTooLong(recent)) chance *= 0.1;
      if (Random::value() < chance) {
        chests = 1;
        ++recent;
      }
      if (number % 50 == 0) chests = 1;
      if (number % 100 != 0) continue;

      // bestDropFloor is compared as an index: with 299, floor 300 is a revisit and floor 400 a
      // first visit.
      chests = number > bestDropFloor + 1 ? firstVisitChests(number) : revisitChests(number);
      // Just one floor of this hundred has been rolled, and evening out around 149 would alter the
      // bosses set before. A hit on floor 200 carries over into the next count.
      if (number == kFirstRolledFloor) continue;
      // For floor 300 the middle is 249, so offsets of 10 to 40 either way stay between 209 and
      // 289 and leave the fixed chests of 250 and 300 alone.
      evenOut(number - 51, recent);
      recent = 0;
    }
  }

  DropTable table;

 private:
  // The stronger the claymore is, the less the early floors have to give.
  Bosses earlyBosses() const {
    struct Rung {
      int level;
      float meagreChance;
    };
    constexpr Rung kLadder[] = {{100, 0.2f}, {150, 0.25f}, {200, 0.3f}, {250, 0.3f}, {350, 0.4f}, {500, 0.4f}};

    const int level = ItemFuncExtends::GetItemLV(ItemID::i02クレイモア);
    if (level < 50) return generous();
    // From level 50, 40% of runs leave the generous list here, and each rung reached takes a
    // further share. At level 160 two rungs apply, so 0.6 * 0.8 * 0.75 = 36% stay generous.
    if (Random::value() <= 0.4f) return level < 81 ? modest() : meagre();
    for (const Rung& rung : kLadder) {
      if (level < rung.level) break;
      if (Random::value() <= rung.meagreChance) return meagre();
    }
    return generous();
  }

  Bosses generous() const {
    const float draw = Random::value();
    // The chance is 0.92 at 12 resets and passes 1 at 15, after which the veteran list is used
    // throughout.
    if (resets_ >= 12 && Random::value() < resets_ * 0.035 + 0.5) {
      return choose(draw, kGenerousVeteran).value_or(Bosses{69});
    }
    return choose(draw, kGenerous).value_or(Bosses{59});
  }

  Bosses modest() const { return chooseOrLastChance(kModest); }

  Bosses meagre() const {
    // Certain reset counts, such as 4, 7, 13 and 16, are lifted to the modest list without a draw.
    if (resets_ % 9 == 4 || resets_ % 9 == 7 || resets_ % 17 == 16) return modest();
    if (Random::value() < (luck_ * 0.25 + 1) * 0.3) return modest();
    return chooseOrLastChance(kMeagre);
  }

  Bosses chooseOrLastChance(std::span<const Choice> choices) const {
    if (const auto bosses = choose(Random::value(), choices)) return *bosses;
    // The modest list leaves 10% of draws unmatched and the meagre one 60%. Tolerance then decides
    // between the boss of floor 70 and no chest at all.
    return Random::value() < tolerance_ ? Bosses{69} : Bosses{};
  }

  bool streakIsTooLong(int recent) const {
    struct Damping {
      int from;
      double slope;
      double offset;
    };
    constexpr Damping kDampings[] = {{3, 1.5, 0.5}, {4, 1.2f, 0.3f}, {5, 0.9f, 0.2f}, {6, 0.8f, 0.1f}, {7, 0.75, 0}};
    for (const Damping& damping : kDampings) {
      // Each row reached makes its own draw, so long streaks are damped more surely. With five
      // hits and tolerance 0, three rows apply and 0.5 * 0.3 * 0.2 = 3% escape. High tolerance
      // lifts the sum above 1, which switches a row off.
      if (recent >= damping.from && tolerance_ * damping.slope + damping.offset <= Random::value()) return true;
    }
    return false;
  }

  static int firstVisitChests(int number) {
    if (number == kFirstRolledFloor) return 2;
    return number % 500 == 0 ? 4 : 3;
  }

  int revisitChests(int number) const {
    // Every fifth hundred has a 30% to 37.5% chance of 3 or 4 chests. If that fails, it still gets
    // the ordinary draw below for 2 or 3, and then the certain single chest.
    if (number % 500 == 0 && Random::value() < (luck_ * 0.5 + 1) * 0.3) {
      return Random::value() < (luck_ + 1) * 0.2 ? 4 : 3;
    }
    if (Random::value() < (luck_ * 0.5 + 1) * 0.25) return Random::value() < (luck_ + 1) * 0.15 ? 3 : 2;
    return 1;
  }

  // Tops up a hundred floors that got few random drops and thins out one that got many.
  void evenOut(int middle, int recent) {
    const auto tens = [](int most) { return 10 * Random::range(1, most + 1); };
    const auto nearMiddle = [&] {
      const int side = Random::value() < 0.5f ? 1 : -1;
      return middle + side * tens(2);
    };

    if (recent == 0) {
      table[middle + tens(2)] = 1;
      table[middle - tens(2)] = 1;
    } else if (recent == 1) {
      table[nearMiddle()] = 1;
    } else if (recent == 5) {
      // Clears one floor picked at random, which may have held nothing. From tolerance 0.9 up the
      // hundred is practically left as it is.
      if (Random::value() >= tolerance_ + 0.1) table[nearMiddle()] = 0;
    } else if (recent >= 6) {
      // Empties the eight floors around the middle, then puts chests back at random. Draws may
      // coincide, so six hits leave at most six chests, and seven or more leave at most seven.
      for (int offset = 10; offset <= 40; offset += 10) table[middle - offset] = table[middle + offset] = 0;
      if (recent >= 7) table[middle + tens(4)] = 1;
      for (int pair = 0; pair < 3; ++pair) {
        table[middle + tens(4)] = 1;
        table[middle - tens(4)] = 1;
      }
    }
  }

  int resets_;
  double rate_;       // 1 without the king's crown
  double luck_;       // 0 to 0.5
  double tolerance_;  // 0 to 1: how readily runs of drops are left alone
};

}  // namespace

double EnemyFloorManager::GetItem23ItemDoropRitu(int f, double item23ItemDoropRitu, int c100) {
  const double rate = item23ItemDoropRitu;
  // For floor 200 at rate 1 this gives 200 / 3700 + 0.12, about 0.174. The floor's share stops
  // growing at 2500, and the steps below add to the chance from floor 500 on.
  double chance = (rate - 0.5) * 2 * (std::min(f, 2500) / 3700.0 + 0.12f);
  if (f >= 500) chance += rate / 15;
  if (f >= 1000) chance += rate * 0.125;
  if (f >= 1500) chance += rate / 10;
  if (f >= 2000) chance += rate * 0.125;
  if (f >= 2500) chance += rate / 10;
  // The minimum applies before the deduction for recent hits, so five of them can bring the result
  // down to 0.11.
  return std::max(0.12, soften<double>(chance, kChanceKnees)) - c100 / 500.0;
}

std::map<int, int> EnemyFloorManager::GetEnemyDropItem(double item23ParaVal, int resetTimes) {
  trace("z1");
  DropRoll roll(item23ParaVal, resetTimes);
  trace("z2z3");
  roll.rollBelowFloor100();
  trace("z4");
  roll.rollFixedBosses();
  trace("z5");
  roll.rollExtraBelowFloor200();
  trace("z6");
  roll.rollUpperFloors(DataVIro81Wrapper::アイテム獲得最高階_gei15());
  // A member of a local object is not moved implicitly on return; without std::move the map would
  // be copied.
  return std::move(roll.table);
}

void EnemyFloorManager::ReInitEnemyDropItemInfo(bool saveON) {
  const DropTable table =
      GetEnemyDropItem(KakeraParameMane::GetPara1(ItemID::i23王の王冠＿), DataVIro81Wrapper::resetTimes_pto7());
  trace("z7");
  IntMap& stored = *SaveDataOnCloud::GetInst_ValChangeON().EnemyDropItem;
  // The old table is dropped whole, so no chest from the last run remains. Zero entries are left
  // out: a missing key means a boss without a chest.
  stored.clear();
  for (const auto& [floor, chests] : table) {
    if (chests > 0) stored[floor] = chests;
  }
  trace("z8");
  // The stored table has changed by now either way; saveON decides just whether it is saved here.
  if (saveON) SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  trace("z9");
}

}  // namespace quarvel

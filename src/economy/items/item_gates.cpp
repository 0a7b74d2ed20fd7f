// Each item's own gate: the floors from which its levels can drop, and how they thin out.

#include <fmt/format.h>

#include "economy/items/chest_gates.h"
#include "engine/random.h"
#include "foundation/numbers/knees.h"
#include "foundation/text/table_file.h"
#include "save/mediator.h"

namespace quarvel {

namespace {

constexpr int kArmour = ChestGates::kArmour;
constexpr int kSword = ChestGates::kSword;
// The rows of the shipped table: the items that it leaves out have a formula of their own below, or no gate at all, so
// a lost row would silently free an item.
constexpr int kPlainGates = 19;

// A value that holds from a level on.
struct Tier {
  int from;
  int value;
};

// The last tier reached wins, so tiers must be listed in rising order. A level below the first
// gives 0; with {1, 100}, {5, 150}, {10, 220}, level 7 gives 150.
int tierValue(int level, std::initializer_list<Tier> tiers) {
  int value = 0;
  for (const Tier& tier : tiers) {
    if (level >= tier.from) value = tier.value;
  }
  return value;
}

ChestGates::Chests chestsOf(const TableFile::Row& row) {
  using enum ChestGates::Chests;
  const std::string& chests = row.text("chests");
  if (chests == "any") return Any;
  if (chests == "50") return Fiftieth;
  if (chests == "100") return Hundredth;
  row.refuse("chests must be any, 50 or 100");
}

// Hands the id back so that the check can sit inside an initialiser.
int itemOf(const TableFile::Row& row, int item) {
  if (item < 0 || item >= ItemID::kCount) row.refuse(fmt::format("there is no item {}", item));
  return item;
}

ChestGates::PlainGate readGate(const TableFile::Row& row) {
  ChestGates::PlainGate gate{.item = itemOf(row, row.integer("item")),
                             .chests = chestsOf(row),
                             .perLevel = row.real("perLevel"),
                             .base = row.real("base"),
                             .otherwise = itemOf(row, row.integer("otherwise"))};
  const std::vector<int> needItems = row.integers("needItems");
  const std::vector<int> needLevels = row.integers("needLevels");
  if (needItems.size() != needLevels.size()) row.refuse("needItems and needLevels must be as long as each other");
  for (std::size_t i = 0; i < needItems.size(); ++i) gate.needs.emplace_back(itemOf(row, needItems[i]), needLevels[i]);

  const std::vector<int> above = row.integers("stepAbove");
  const std::vector<float> chances = row.reals("stepChance");
  const std::vector<int> becomes = row.integers("stepBecomes");
  if (chances.size() != above.size() || becomes.size() != above.size()) {
    row.refuse("stepAbove, stepChance and stepBecomes must be as long as one another");
  }
  for (std::size_t i = 0; i < above.size(); ++i) {
    // Phrased as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(chances[i] >= 0 && chances[i] <= 1)) row.refuse("a step's chance must be from 0 to 1");
    gate.steps.push_back({above[i], chances[i], itemOf(row, becomes[i])});
  }
  return gate;
}

}  // namespace

std::vector<ChestGates::PlainGate> ChestGates::readPlainGates(const TableFile& table) {
  std::vector<PlainGate> gates;
  for (const TableFile::Row& row : table) {
    PlainGate gate = readGate(row);
    // The lookup stops at the first match, so a second row for the same item would never take
    // effect.
    if (std::ranges::find(gates, gate.item, &PlainGate::item) != gates.end()) row.refuse("the item has a gate already");
    gates.push_back(std::move(gate));
  }
  return gates;
}

const std::vector<ChestGates::PlainGate>& ChestGates::plainGates() {
  // If the load throws, the static stays uninitialised and the next call tries again.
  static const std::vector<PlainGate> gates = [] {
    const TableFile table = TableFile::asset("tables/item_gates.tsv");
    if (std::ssize(table) != kPlainGates) table.refuse(fmt::format("there must be {} plain gates", kPlainGates));
    return readPlainGates(table);
  }();
  return gates;
}

// The table comes first: an item with a row there never gets to the switch. One found in neither
// passes unchanged.
void ChestGates::applyOwnGate() {
  if (applyPlainGate()) return;

  const int lv = level();
  switch (item_) {
    case i04訓練の書＿:
      // Levels 0 to 9 are free; level 10 needs a lucky fiftieth chest from floor index 40 * 10 +
      // 150 = 550.
      return require(lv <= 9 || (fiftieth_ && lucky_ && reaches(40.0 * lv + 150)));
    case i06レイピア＿:
      return gateRapier();
    case i21デュランダル:
    case i22ミスティルテイン:
      return gateDiscount();
    case i23王の王冠＿:
      return gateCrown();
    case i25レーヴァテイン:
      return gateStartSoldiers();
    case i27ミスリルソード:
    case i28ミスリルアーマー:
      return gateMithril();
    case i33召喚の書＿:
      // Levels 0 and 1 give -100, so they are open from the start; level 3 asks for 20 and level 5
      // for 300.
      return require(reaches(20.0 * lv * (lv - 1.0) - 100));
    case i34覚醒アーマー:
    case i35覚醒ソード:
      return gateAwakened();
    case i37覚醒アーマー1:
    case i38覚醒ソード1:
      return gateTwiceAwakened();
    case i39ギルド帽子:
      return gateGuildHat();
    case i44魔法のランプ:
      return require(
          lv == 0 ||
          reaches(4.0 * lv + tierValue(lv, {{1, 100}, {5, 150}, {10, 220}, {40, 290}, {60, 360}, {70, 430}})));
    case i45ダークブーツ:
      // Each tier adds a jump to the steady slope: level 69 asks for 864, level 70 for 970.
      return require(reaches(6.0 * lv + tierValue(lv, {{0, 450}, {70, 550}, {80, 750}, {90, 950}})), kArmour);
    case i48火の壺＿＿:
      return require(lv == 0 ? reaches(140) : fiftieth_ && reaches(41.0 * lv + 240));
    case i51ブラックドーピングエキス:
      require(reaches(lv == 0 ? 160 : 35.0 * lv + 200));
      // Steps count strictly above their level, so levels 24 and 25 face one roll and level 26
      // both, which keeps 0.7 * 0.7 = 49%.
      return applyAll(lv, {{23, 0.3f}, {25, 0.3f}});
    case i53勇者の手＿:
      require(fiftieth_ && lucky_ && reaches(5.0 * lv + 760));
      // A refused item leaves here, since the armour steps below could otherwise turn its plain
      // sword into plain armour.
      if (isPlainGear()) return;
      return applyFirst(lv, {{1, 0.1f}, {2, 0.3f}, {9, 0.15f, kArmour}, {49, 0.25f, kArmour}, {79, 0.25f}});
    case i54歴戦の帽子:
      return gateVeteranHat();
    case i55青い水晶＿:
      return gateBlueCrystal();
    case i57予言の書＿:
      if (lv > 0) return require(hundredth_ && reaches(200.0 * lv + 800));
      // The first copy usually needs a fiftieth chest from index 149, but one draw in ten accepts
      // any chest from 225.
      return require(chance(0.9f) ? fiftieth_ && reaches(149) : reaches(225));
    case i64神秘の保管庫:
      return gateVault();
    case i66精霊の指輪:
      // Unlike any other gate, this one also opens below a floor.
      require((fiftieth_ && reaches(15.0 * lv + 600)) || floor_ <= 40.0 * lv + 750);
      // The chances multiply: at level 75 a ring that got through the floor test survives all five
      // with 0.9 * 0.8 * 0.7 * 0.5 * 0.1, about 2.5%.
      applyAll(lv, {{1, 0.1f}, {2, 0.2f}, {9, 0.3f, kArmour}, {39, 0.5f, kArmour}, {69, 0.9f, kArmour}});
      return applyAll(lv, {{89, 0.9f}, {139, 0.9f}, {189, 0.7f}});
    case i67閃光のオーブ:
      return gateOrb();
    case i68小さな羽根:
      return gateFeather();
    case i69妖精の契約書:
      return gateFairyContract();
    default:
      return;
  }
}

// True means that the item has a row, even if the gate then refused it; false sends the caller on
// to the special formulas.
bool ChestGates::applyPlainGate() {
  const auto gate = std::ranges::find(plainGates(), item_, &PlainGate::item);
  if (gate == plainGates().end()) return false;

  // Read before require(), which may replace item_; the steps must go by the level of the item
  // that was drawn.
  const int lv = level();
  const bool rightChest = gate->chests == Chests::Any || (gate->chests == Chests::Fiftieth ? fiftieth_ : hundredth_);
  const bool prepared = std::ranges::all_of(gate->needs, [](auto need) { return levelOf(need.first) >= need.second; });
  require(rightChest && prepared && reaches(gate->perLevel * static_cast<float>(lv) + gate->base), gate->otherwise);
  applyAll(lv, gate->steps);
  return true;
}

void ChestGates::gateRapier() {
  const int lv = level();
  require(lv < 21 || (fiftieth_ && lucky_ && reaches(300)), kArmour);
  // Levels 15 to 17 face one coin toss, 18 to 21 two and higher ones three, leaving 50%, 25% and
  // 12.5%.
  applyAll(lv, {{14, 0.5f, kArmour}, {17, 0.5f, kArmour}, {21, 0.5f, kArmour}});
}

void ChestGates::gateDiscount() {
  const int lv = level();
  // This is the floor before softening: level 10 gives 360 + 361 = 721, and going from level 104
  // to 105 lifts it from 4265 to 5501.
  const double floor =
      36.0 * lv + tierValue(lv, {{0, 101}, {3, 201}, {5, 271}, {10, 361}, {25, 441}, {35, 521}, {105, 1721}});
  constexpr Knee<double> kKnees[] = {halvedAbove(1199.0), halvedAbove(1499.0), halvedAbove(1899.0)};
  require(hundredth_ && lucky_ && reaches(soften<double>(floor, kKnees)));
  applyFirst(lv, {{24, 0.3f}, {104, 0.95f}, {109, 0.95f}});
}

void ChestGates::gateMithril() {
  const int lv = level();
  const int base = tierValue(lv, {{0, 132}, {3, 232}, {5, 312}, {10, 402}, {25, 492}, {35, 572}, {45, 1472}});
  require(hundredth_ && lucky_ && reaches(33.0 * lv + base));
  // Level 45 keeps 0.7 * 0.05 = 3.5% of the draws that passed the floor test, level 48 a twentieth
  // of that.
  applyFirst(lv, {{24, 0.3f}, {44, 0.95f}, {47, 0.95f}});
}

void ChestGates::gateCrown() {
  // From its level on, the crown passes with a chance that grows with the floor.
  struct Trial {
    int from;
    float perFloor;
    float base;
  };
  constexpr Trial kTrials[] = {
      {20, 0.00006f, 0.1f}, {16, 0.00008f, 0.2f}, {12, 0.0001f, 0.3f}, {8, 0.0001f, 0.5f}, {5, 0.0001f, 0.8f}};

  const int lv = level();
  // Level 1 asks for 300, level 2 for 420, and the larger base lifts level 6 to 660 from the 525
  // of level 5.
  const double floor = lv < 2 ? 250 + 50.0 * lv : 35.0 * lv + (lv < 6 ? 350 : 450);
  const auto passes = [&](const Trial& trial) {
    // Every trial whose level is reached must succeed. At level 20 and index 1000 the odds are
    // 0.16, 0.28, 0.4, 0.6 and 0.9, together about 1%.
    return lv < trial.from || Random::value() <= floor_ * trial.perFloor + trial.base;
  };
  require(fiftieth_ && lucky_ && reaches(floor) && (lv < 91 || !chance(0.8f)) && std::ranges::all_of(kTrials, passes));
  // From index 1000 these steps are waived; below it, level 40 passes two of them, 49% in all.
  if (item_ == i23王の王冠＿ && !reaches(1000)) applyFirst(lv, {{19, 0.3f}, {39, 0.3f}, {59, 0.3f}, {79, 0.3f}});
}

void ChestGates::gateStartSoldiers() {
  // Kept as a double so that the halved square is not cut off: level 9 asks for 1296 + 350 + 40.5
  // = 1686.5.
  const double lv = level();
  const double floor = (6 * lv + 90) * lv + (lv < 7 ? 110 : lv < 9 ? 260 : 350 + lv * lv / 2);
  require(fiftieth_ && lucky_ && reaches(floor));
  if (lv >= 9) require(!chance(0.5f));
}

void ChestGates::gateAwakened() {
  const int lv = level();
  // Deeper floors soften the steps: index 1000 takes 0.05 off, so `half` is 0.45 there.
  const float relief = floor_ * 0.00005f;
  const float half = 0.5f - relief;
  require(fiftieth_ && lucky_ && reaches(lv == 0 ? 350 : 40.0 * lv + 460));
  if (!isPlainGear()) {
    applyFirst(lv, {{1, 0.3f - relief},
                    {2, 0.4f - relief},
                    {4, half},
                    {9, half},
                    {19, half},
                    {44, half},
                    {69, 0.5f - floor_ * 0.000025f}});
  }
  const float damping = reaches(1500) ? 0.01f : 0.2f;
  // The damping depends on the floor too: at level 72 all four steps together keep 0.8^4, about
  // 41%, below index 1500 and about 96% from there.
  applyFirst(lv, {{47, damping}, {57, damping}, {67, damping}, {71, damping}});
  // Has to come last, because it looks at whether the item ended up as plain gear.
  upgradeRefusedGear();
}

void ChestGates::gateTwiceAwakened() {
  const int lv = level();
  // Chosen while item_ is still the drawn item; after a refusal the two kinds could no longer be
  // told apart.
  const int forerunner = item_ == i37覚醒アーマー1 ? i34覚醒アーマー : i35覚醒ソード;
  const float relief = floor_ * 0.00005f;
  const float half = 0.5f - relief;
  const float damping = reaches(2000) ? 0.01f : 0.1f;
  // clang-format off
  const Step trials[] = {
      {1, 0.4f - relief}, {2, half}, {4, 0.7f - relief}, {9, half}, {19, half},
      {19, 0.5f, kArmour}, {24, 0.25f, kArmour}, {27, 0.25f, kArmour},
      {49, 0.25f}, {54, 0.25f}, {59, 0.25f}, {64, 0.25f}, {69, 0.25f}};
  const Step highLevels[] = {
      {21, damping}, {23, damping}, {25, damping}, {49, damping}, {54, damping}, {59, damping}, {69, damping}};
  // clang-format on
  require(fiftieth_ && lucky_ && levelOf(forerunner) > 0 && reaches(lv == 0 ? 500 : 46.0 * lv + 620));
  // The order counts, as the first hit ends the run: at level 20 a sword result is tried before
  // the armour one that shares the threshold 19.
  if (!isPlainGear()) applyFirst(lv, trials);
  applyFirst(lv, highLevels);
  upgradeRefusedGear();
}

void ChestGates::upgradeRefusedGear() {
  // Up to index 600 refused gear stays plain. Above that it becomes a weapon three times in four,
  // whichever plain item it was, and above 1200 it comes from the second pair.
  if (!isPlainGear() || floor_ <= 600) return;
  const bool weapon = chance(0.75f);
  if (floor_ > 1200) {
    item_ = weapon ? i32トマホーク : i31フルヘルム;
  } else {
    item_ = weapon ? i30フランベルジュ : i29フルプレート;
  }
}

void ChestGates::gateGuildHat() {
  const int lv = level();
  require(lv == 0 || reaches(lv <= 4 ? 36.0 * lv + 180 : 44.0 * lv + 200));
  // At level 14 all three steps apply and leave 0.55^3, about 17%.
  applyAll(lv, {{9, 0.45f}, {11, 0.45f}, {13, 0.45f}});
}

void ChestGates::gateVeteranHat() {
  const int guildHat = levelOf(i39ギルド帽子);
  require(guildHat >= 15);
  // A guild hat at exactly 15 still loses seven draws in ten; from 16 on this roll is gone.
  if (guildHat <= 15 && chance(0.7f)) item_ = kArmour;

  const int lv = level();  // of whatever the item has become
  if (hundredth_ && reaches(80.0 * lv + 850)) {
    applyFirst(lv, {{0, 0.4f}, {2, 0.6f}, {4, 0.4f}, {5, 0.9f}, {6, 0.4f}, {8, 0.9f}});
  } else {
    item_ = kSword;
  }
  item_ = ItemGetMana::Hosei1OR2(item_);
}

void ChestGates::gateBlueCrystal() {
  // Level 5 faces three steps and keeps 0.7 * 0.3 * 0.1 = 2.1%, before the kind of chest is even
  // looked at.
  applyAll(level(), {{1, 0.3f}, {3, 0.7f}, {4, 0.9f}, {6, 0.9f}, {10, 0.9f}});
  require(fiftieth_);
  item_ = ItemGetMana::Hosei1OR2(item_);
}

void ChestGates::gateVault() {
  const int lv = level();
  if (lv < 3) {
    require(hundredth_ && reaches(200.0 * lv + 500));
  } else {
    // Level 3 needs only index 800, against 900 for level 2, but pays for it with the one-in-four
    // luck and a further 20% refusal.
    require(!chance(0.2f) && hundredth_ && vaultLucky_ && reaches(100.0 * lv + 500));
    applyAll(lv, {{3, 0.5f}, {4, 0.3f}, {5, 0.5f}, {6, 0.7f}, {7, 0.3f}, {8, 0.8f}, {12, 0.7f}, {14, 0.9f}});
  }
  // Outside both branches, so the keys are demanded at every level.
  require(hasMysticKeys());
}

void ChestGates::gateOrb() {
  const int lv = level();
  if (lv <= 1) {
    require(reaches(200));
  } else {
    // A chest that is not a fiftieth gets through only 7.5% of the time; level 2 starts at index
    // 280.
    require(reaches(40.0 * lv + 200) && (fiftieth_ || Random::value() <= 0.075f));
    applyAll(lv, {{3, 0.2f, kArmour}, {5, 0.2f, kArmour}, {8, 0.2f, kArmour}});
    applyAll(lv, {{10, 0.2f}, {12, 0.3f}, {14, 0.5f}, {19, 0.5f}, {24, 0.5f}});
  }

  // The orb should not run ahead of the rest of the collection.
  const int allLevels = SaveDatMediator::GetSumItemLv();
  // One draw in five skips this test, and one in ten the larger one below. At level 20, with fewer
  // than 100 levels in all, the orb must be spared by both, a 2% chance; with 100 to 799, only by
  // the second.
  if (Random::value() > 0.2f) require(allLevels >= tierValue(lv, {{4, 5}, {7, 100}}));
  // clang-format off
  const int expected = tierValue(lv, {{10, 200}, {15, 400}, {20, 800}, {25, 1600}, {30, 3200}, {35, 4800}, {40, 6400},
                                      {45, 10000}, {50, 20000}, {55, 40000}});
  // clang-format on
  if (Random::value() > 0.1f) require(allLevels >= expected);
}

void ChestGates::gateFeather() {
  const int lv = level();
  if (lv > 0) return require(fiftieth_ && reaches(200.0 * lv + 200) && !chance(lv == 1 ? 0.3f : 0.6f));
  // From 140 to 239 a fiftieth chest passes without a roll. From 240 every chest may pass, a
  // fiftieth with 70% and the others with 40%.
  require(reaches(240) ? !chance(fiftieth_ ? 0.3f : 0.6f) : fiftieth_ && reaches(140));
}

void ChestGates::gateFairyContract() {
  const int lv = level();
  // Levels 2 and 3 share the floor 1400, and level 4 asks for 1500. Level 0 does not use this
  // value.
  const double floor = lv == 1 ? 800 : lv == 2 ? 1400 : 100.0 * lv + 1100;
  if (lv > 0) return require(hundredth_ && reaches(floor) && !chance(0.8f));
  require(reaches(340) ? !chance(fiftieth_ ? 0.5f : 0.8f) : fiftieth_ && reaches(200));
}

}  // namespace quarvel

/*
 * Passes one chest's candidate through a chain of checks, each of which may replace it. The
 * constructor ranks the items, draws the candidate and settles the chest's luck; pass() then runs
 * its steps in a fixed order, and each judges what the one before has left in item_. The order
 * matters, because a redraw in an early step can bring in an item that only a later step checks.
 * An object serves one chest, since pass() overwrites its candidate.
 */
#include "economy/items/chest_gates.h"

#include "economy/items/inventory.h"
#include "engine/random.h"
#include "save/counters.h"

namespace quarvel {

namespace {

// Now and then a chest counts as one from higher up.
int luckyFloor(int floor, float luck) {
  constexpr int kJackpotFloor = 999;
  // One luck value picks a single band. At 0.06, floor 300 becomes 400, and it is this raised
  // floor that must reach 350 for the jackpot below.
  floor += luck <= 0.045f ? 50 : luck <= 0.07f ? 100 : luck <= 0.075f ? 150 : 0;
  if (floor < 350 || floor >= kJackpotFloor) return floor;
  // From 550 on there are two rolls, together about 1.3 percent; below that only the second one
  // counts.
  return (floor >= 550 && Random::value() < 0.0075f) || Random::value() < 0.006f ? kJackpotFloor : floor;
}

}  // namespace

// The candidate is drawn from ranking_ and fnum_, so the class must declare those two before
// item_: members are initialised in the order of declaration.
ChestGates::ChestGates(int floorIndex)
    : ranking_(ItemGetMana::GetItemRankID()),
      fnum_(std::min(0.9f, static_cast<float>(floorIndex) * 0.0008f + Random::range(0.0f, 0.05f))),
      item_(ItemGetMana::GetRandomItemFromRankID(ranking_, fnum_)),
      hundredth_((floorIndex + 1) % 100 == 0),
      fiftieth_((floorIndex + 1) % 50 == 0) {
  lucky_ = Random::value() <= 0.164f;
  vaultLucky_ = Random::value() <= 0.25f;
  // Luck moves only floor_. The tests for a fiftieth or hundredth floor keep to the real one,
  // where index 99 counts as floor 100.
  floor_ = luckyFloor(floorIndex, Random::value());
}

int ChestGates::pass() {
  favourStartCoins();
  offerGuildHat();
  redrawRareItems();
  applyOwnGate();
  balancePlainGear();
  recheckRareItems();
  avoidMaximum();
  promoteGear();
  avoidMaximum();
  return item_;
}

bool ChestGates::chance(float probability) { return Random::value() < probability; }
int ChestGates::levelOf(int itemID) { return ItemFuncExtends::GetItemLV(itemID); }
// The levels of the two keys must add up to at least 3: 2 and 1 will do, 2 and 0 will not.
bool ChestGates::hasMysticKeys() { return levelOf(i62神秘の金の鍵) >= 3 - levelOf(i63神秘の赤の鍵); }

// A failed condition swaps the item but does not end the caller, whose next lines then see the
// replacement.
void ChestGates::require(bool condition, int otherwise) {
  if (!condition) item_ = otherwise;
}

// A share below 1 keeps the draw nearer to the common items: 0.6 of an fnum_ of 0.5 leaves the
// first 30 percent.
void ChestGates::redraw(float share) { item_ = ItemGetMana::GetRandomItemFromRankID(ranking_, fnum_ * share); }

// Later steps still roll after a success, so the last one to succeed decides. The level is the one
// passed in and does not follow the item.
void ChestGates::applyAll(int level, std::span<const Step> steps) {
  for (const Step& step : steps) {
    if (level > step.above && chance(step.chance)) item_ = step.becomes;
  }
}

// Here the first success ends the rolls, so the order of the steps sets their precedence.
void ChestGates::applyFirst(int level, std::span<const Step> steps) {
  for (const Step& step : steps) {
    if (level > step.above && chance(step.chance)) {
      item_ = step.becomes;
      return;
    }
  }
}

// The starting coins are of no use before the first reset, and later keep pace with the plain gear.
void ChestGates::favourStartCoins() {
  if (item_ == i36金の箱) require(DataVIro81Wrapper::resetTimes_pto7() != 0);
  // With level() at 1000, the box takes over only while its own level is 650 or less.
  if (isPlainGear() && level() > 399 && Random::value() <= 0.75f && levelOf(i36金の箱) <= 0.65 * level()) {
    item_ = i36金の箱;
  }
}

// Quests should open up early, so the first guild hat is all but certain.
void ChestGates::offerGuildHat() {
  // The floor needed varies from chest to chest: 145 is never enough, and anything above 255
  // always is.
  if (levelOf(i39ギルド帽子) == 0 && chance(0.85f) && floor_ > 145 + Random::range(0, 110)) item_ = i39ギルド帽子;
}

void ChestGates::redrawRareItems() {
  if (item_ == i26ゲイボルグ) {
    const bool stays = hundredth_ && lucky_ &&
                       (level() <= 1 ? reaches(1100) : reaches(1500) && Random::value() <= floor_ * 0.0001f + 0.5f);
    if (!stays) {
      redraw(0.94f);
      // The redraw can bring the same item back, so it is refused once more.
      require(item_ != i26ゲイボルグ);
    }
  }
  if (item_ == i36金の箱 && (floor_ > 500 || (fiftieth_ && chance(0.2f)))) redraw(0.94f);
  if (item_ == i47フレイの剣) gateFreyrsSword();
  if (item_ == i56フレイの剣p1) {
    // Level 0 counts as 1, so even the first one asks for 500 levels of the other sword; level 2
    // asks for 1000.
    require(levelOf(i47フレイの剣) >= 500.0 * std::max(1, level()));
    require(reaches(200) && (fiftieth_ || !chance(0.3f)));
  }
}

void ChestGates::gateFreyrsSword() {
  const int lv = level();
  const int kinds = levelOf(i25レーヴァテイン);
  // With lv 10 and kinds 4 the floor asked for is 70 - 20 + 110 = 160. Short of that, the item
  // stays with 1 - 0.96 = 4 percent.
  const bool stays =
      kinds >= 3 && fiftieth_ && (reaches(7.0 * lv - 5.0 * kinds + 110) || !chance(0.98f - 0.005f * kinds));
  if (!stays) {
    redraw(0.7f);
    require(item_ != i47フレイの剣);
  }
  applyAll(lv, {{9999, 0.3f}, {19999, 0.2f}, {29999, 0.3f}, {39999, 0.3f}});
}

void ChestGates::balancePlainGear() {
  if (item_ == i47フレイの剣 || item_ == i56フレイの剣p1) require(levelOf(i25レーヴァテイン) != 0);
  if (item_ == i31フルヘルム) require(reaches(600), i29フルプレート);
  if (item_ == i32トマホーク) require(reaches(600), i30フランベルジュ);
  // The halving is a whole-number division: a sword of 101 gives 50, so armour of 49 or less may
  // take its place.
  if (item_ == kSword && levelOf(kArmour) < levelOf(kSword) / 2 && Random::value() <= 0.4f) item_ = kArmour;

  if (!fiftieth_ || floor_ <= 498) return;
  // Armour is handled first, so a plain sword that its redraw brings in still goes through the
  // second round.
  for (const auto& [plain, successor] : {std::pair{kArmour, i29フルプレート}, std::pair{kSword, i30フランベルジュ}}) {
    if (item_ != plain) continue;
    if (Random::value() <= 0.8f) {
      item_ = successor;
    } else {
      redraw(0.6f);
    }
  }
}

// An item that has just been drawn anew has passed no gate. Most are let through, but not these.
void ChestGates::recheckRareItems() {
  const int lv = level();
  switch (item_) {
    case i58古の魔石＿:
      require(fiftieth_ && (lv == 0 || reaches(180.0 * lv + 1640)));
      break;
    case i59量産型ゲイボルグ:
      require(fiftieth_ && (lv == 0 || reaches(150.0 * lv + 1150)));
      break;
    case i68小さな羽根:
      require(lv == 0 || (fiftieth_ && reaches(190.0 * lv + 190)));
      applyAll(lv, {{2, 0.8f}});
      break;
    case i69妖精の契約書:
      // Level 1 asks for 800 and then passes in 40 percent of cases; level 2 asks for 1400 and
      // passes in 20 percent. The first one passes on any floor.
      require(lv == 0 || (hundredth_ && reaches(lv == 1 ? 800 : 100.0 * lv + 1200) && !chance(lv == 1 ? 0.6f : 0.8f)));
      break;
    case i64神秘の保管庫:
      // From level 3 on, the chest must also have drawn vaultLucky_.
      require(hasMysticKeys() && hundredth_ &&
              (lv < 3 ? reaches(200.0 * lv + 400) : vaultLucky_ && reaches(100.0 * lv + 400)));
      break;
    case i26ゲイボルグ:
      if (!hundredth_ || !reaches(lv <= 1 ? 1100 : 1500)) redraw(0.8f);
      break;
    default:
      break;
  }
  // Stands after the switch because the redraw in its last case may bring in this very item.
  if (item_ == i46ファイアーソード) item_ = ItemGetMana::GetRandomItemFromRankID_Zyogai(item_, ranking_, floor_);
}

// High floors turn the plain gear into its successors; very high levels turn those back.
void ChestGates::promoteGear() {
  struct Line {
    int plain, second, third;
  };
  constexpr Line kLines[] = {{kArmour, i29フルプレート, i31フルヘルム}, {kSword, i30フランベルジュ, i32トマホーク}};

  for (const auto& [plain, second, third] : kLines) {
    if (item_ != plain && item_ != second && item_ != third) continue;
    // The tests follow one another on purpose: plain gear that passes both floors climbs two ranks
    // in one chest. The low-floor chance comes after them, so it lifts by one rank only.
    if (item_ == plain && reaches(569)) item_ = second;
    if (item_ == second && reaches(chance(0.5f) ? 899 : 849)) item_ = third;
    if (item_ == plain && reaches(199) && level() > 999 && chance(0.3f)) item_ = second;

    // The third is checked before the second, so a very high level can fall back two ranks, down
    // to the plain item.
    if (item_ == third) item_ = ItemGetMana::ATKHPItemHosei(third, second);
    if (item_ == second) item_ = ItemGetMana::ATKHPItemHosei(second, plain);
  }
}

void ChestGates::avoidMaximum() {
  // Needed a second time after promoteGear, which may have chosen a successor that is already at
  // its maximum.
  if (ItemGetMana::Tool_ItemMaxCheck(item_)) item_ = chance(0.3f) ? kArmour : kSword;
}

}  // namespace quarvel

#pragma once

#include "balance/forecast.h"
#include "balance/journal.h"
#include "economy/items/gold_chest.h"
#include "economy/shop.h"

namespace quarvel {

// The mind of a plausible player: what to buy, where to tap and when to begin again. It decides and others act, the
// autoplayer on the real game and the model on its own reckoning, so that the two differ only in the battle.
class Strategy {
 public:
  // Between two looks at the lists.
  static constexpr double kShoppingSeconds = 4;
  // Of the time at a wall, the share spent on trying it rather than on earning below it.
  static constexpr double kTryingShare = 0.25;

  explicit Strategy(Almanac& almanac);

  // Time has passed, in which these coins came in.
  void observe(double seconds, int floor, Amount earned);
  void startRun();
  void setQuestRunning(bool running) { isQuestRunning_ = running; }

  // Spends coins. `buy` carries a purchase out, and the army follows.
  void shop(Army& army, const std::function<void(const Purchase&)>& buy);
  // The floor on which to summon while the top one is not being tried.
  int farmingFloor(const Forecast& forecast) const;
  // The timed skills are kept for floors that hold the army up.
  bool wantsSkills() const;
  // The great fairies are worth their crystals where they win a rich floor for the first time.
  bool wantsFairies(const Army& army) const;
  bool wantsReset(const Army& army) const;
  // The pack of fire swords to buy now, if any.
  static std::optional<ShopParame::ShopParaType> swordPack();
  static int pickOffer(std::span<const GoldChestOffer> offers);

  double now() const { return now_; }
  double runSeconds() const { return now_ - floorTimes_.front(); }
  double stalledSeconds() const { return now_ - floorTimes_.back(); }
  int floor() const { return static_cast<int>(floorTimes_.size()); }
  Journal& journal() { return journal_; }

 private:
  std::optional<Purchase> choose(const Army& army);
  std::optional<Purchase> tutorialStep(const Army& army);
  std::optional<Purchase> stepToReset(const Army& army);
  std::optional<Purchase> cheapSkill(const Army& army) const;
  std::optional<Purchase> trifle(const Army& army);
  std::optional<Purchase> bestBuy(const Army& army);
  // As many levels as the coins buy, and at least one.
  Purchase levelsOf(const Army& army, Purchase::List list, int id, Amount coins);
  bool isOnOffer(const Army& army, int entry) const;
  bool isFedUp(const Army& army) const;

  Almanac& almanac_;
  Journal journal_;
  double now_ = 0;
  std::vector<double> floorTimes_;  // when this run reached each floor
  Amount income_ = 0;               // coins a second, of late
  int record_;                      // the best floor of the runs before
  int dryRuns_ = 0;                 // in a row without a new record
  bool isQuestRunning_ = false;
};

}  // namespace quarvel

#pragma once

#include "balance/strategy.h"
#include "drive/commands.h"

namespace quarvel {

// A plausible player of the real game, which gets nothing that a person could not. It summons with real taps, four a
// second, and answers windows with real presses; for the lists and the event buttons it calls what their buttons call,
// to spare the scrolling. It watches no videos and enters no timed battles. What to do is the strategy's choice.
class Autoplayer {
 public:
  // The battle must have started.
  explicit Autoplayer(Driver& driver);

  void play(double seconds);
  // False if the condition still does not hold after that many seconds.
  bool playUntil(const std::function<bool()>& condition, double seconds);

  Journal& journal() { return strategy_.journal(); }

 private:
  void turn();
  void takeNotes();
  void summon();
  bool answerWindow();
  void collect();
  void spendCrystals(const Army& army);
  void spendSkillStones();
  void shop();
  void useSkills();
  void reset();

  Driver& driver_;
  MainGame& game_;
  Almanac almanac_;
  Strategy strategy_{almanac_};
  double notedTime_;
  Amount notedCoins_;  // earned in this run
  int notedResets_;
  int questGoals_ = -1;  // met so far; -1 without a quest
  double nextShopping_ = 0;
  int floorsBelowTop_ = 0;  // where it earns while the top floor is too strong
};

// The one player of this launch.
Autoplayer& autoplayer(Driver& driver);

// `autoplay S`, `autoplay-until S KEY OP VALUE` and `skip-to N`.
void autoplay(Driver& driver, Arguments& arguments);
void autoplayUntil(Driver& driver, Arguments& arguments);
void skipTo(Driver& driver, Arguments& arguments);

// Waits for the title and its floor records, which the model needs.
MainGame& gameForModel(Driver& driver);

}  // namespace quarvel

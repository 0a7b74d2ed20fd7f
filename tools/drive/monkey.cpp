/*
 * Plays the game at random but repeatably, and throws a DriveError when something is wrong. act()
 * draws one weighted action, sends it through the driver and checks the game's health. Every so
 * often returnToBattle() has to find a way back by Back and taps alone, which shows that the game
 * has no dead end. All choices come from one generator, so an additional draw anywhere changes the
 * rest of the run. If the game quits, the time left goes into the world for the next launch.
 */
#include "drive/monkey.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

#include "battle/main_game.h"
#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "platform/device/settings.h"
#include "save/mediator.h"
#include "screens/overlays/fade_layer.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

constexpr double kReturnInterval = 120;
// Longer than any video or timeout that a player has to sit through.
constexpr double kReturnPatience = 300;
constexpr double kDay = 86'400;
constexpr Vec2 kBareSpot(360, 760);  // Of the title, and of the battle while no list is open.

class Monkey {
 public:
  // Mixing in the clock gives the monkey of a later launch other choices than the one before, as
  // time has passed.
  explicit Monkey(Driver& driver)
      : driver_(driver), random_(driver.world().seed ^ std::bit_cast<uint64_t>(driver.world().unixTime)) {}
  // Actions change the frame length, and the driver outlives the monkey. This restores it even
  // when a check throws.
  ~Monkey() { driver_.frameSeconds = Application::kFrameSeconds; }

  void play(double seconds) {
    const double end = Time::time() + seconds;
    for (double nextReturn = Time::time() + kReturnInterval; Time::time() < end && !driver_.hasQuit();) {
      act();
      if (Time::time() < nextReturn) continue;
      returnToBattle();
      // Counted from the end of the return, so a long action or a slow return does not cause
      // several in a row.
      nextReturn = Time::time() + kReturnInterval;
    }
    returnToBattle();
    // A game that has quit is launched again, however little time is left.
    driver_.world().monkeySecondsLeft = driver_.hasQuit() ? std::max(end - Time::time(), 1.0) : 0;
  }

 private:
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*run)();
  };

  // The standard distributions differ between libraries, and a seed has to mean the same run everywhere.
  double between(double low, double high) {
    // The shift keeps 53 random bits, as many as a double holds exactly, and the factor scales
    // them to at least 0 and less than 1.
    return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1p-53;
  }
  bool chance(double odds) { return between(0, 1) < odds; }
  // Every order of magnitude is as likely.
  double spread(double low, double high) { return low * std::pow(high / low, between(0, 1)); }

  Vec2 pointIn(const Rect& rect) {
    const double x = between(rect.min.x, rect.max.x);
    return {x, between(rect.min.y, rect.max.y)};
  }
  Vec2 anywhere() { return pointIn({Vec2(0), Screen::deviceSize()}); }

  void act() {
    static constexpr Action kActions[] = {
        {"press", 400, &Monkey::pressAnyButton},
        {"hammer", 30, &Monkey::hammer},
        {"hold", 20, &Monkey::hold},
        {"tap", 150, &Monkey::tap},
        {"drag", 70, &Monkey::drag},
        {"back", 50, &Monkey::back},
        {"type", 5, &Monkey::type},
        {"idle", 200, &Monkey::idle},
        {"draw", 45, &Monkey::draw},
        {"pause", 12, &Monkey::pause},
        {"net", 10, &Monkey::cutNetwork},
        {"clock", 8, &Monkey::jumpClock},
    };
    // Must equal the sum of the weights above. If it were larger, the search below could run past
    // the end of the table.
    constexpr int kTotalWeight = 1000;
    const Action* action = kActions;
    // A draw of 425 is not below 400, so it becomes 25 and moves on to "hammer", whose 30 exceeds
    // it.
    for (auto draw = static_cast<int>(random_() % kTotalWeight); draw >= action->weight; ++action)
      draw -= action->weight;

    // Most input comes at the usual rate, some on a machine that stutters.
    driver_.frameSeconds = chance(0.8) ? Application::kFrameSeconds : spread(0.01, Time::kMaxFrameTime);
    logInfo(fmt::format("monkey at {:.2f} s: {}", Time::time(), action->name));
    (this->*action->run)();
    checkHealth();
  }

  // One that a tap would reach.
  std::optional<Widget> anyButton() {
    std::vector<Widget> buttons = inspectUi().buttons;
    while (!buttons.empty()) {
      // Swapping a random button to the end and popping it if it will not do tries them in random
      // order, none twice.
      std::swap(buttons[random_() % buttons.size()], buttons.back());
      const Widget& button = buttons.back();
      // Back asks so often whether to quit that an even chance would leave little time for play.
      if (isReachable(button) && (button.object->name() != "quit.yes" || chance(0.01))) {
        logInfo("  " + button.object->name());
        return button;
      }
      buttons.pop_back();
    }
    return std::nullopt;
  }
  Vec2 onAnyButton() {
    const std::optional<Widget> button = anyButton();
    return button ? button->rect.center() : anywhere();
  }

  void pressAnyButton() { driver_.tap(onAnyButton()); }
  void tap() { driver_.tap(anywhere()); }
  void back() { driver_.back(); }
  // Either a short text with separators, a tag, a wide character and a line break, or a very long
  // one.
  void type() { driver_.type(chance(0.5) ? "a&b='c', <size=900%>語\n" : std::string(700, 'W')); }
  void draw() { driver_.buildDrawList(); }
  void pause() { driver_.away(spread(0.1, 3 * kDay)); }
  // Kept in the world as well, so that the next launch starts with the same network.
  void cutNetwork() { Services::setNetwork(driver_.world().network = chance(0.7)); }

  void hammer() {
    const Vec2 point = chance(0.5) ? onAnyButton() : anywhere();
    // The count is a fraction: 2.5 gives three taps, at 2.5, 1.5 and 0.5.
    for (double taps = between(2, 12); taps > 0; --taps) driver_.tap(point);
  }

  void hold() {
    const Vec2 point = onAnyButton();
    driver_.drag(point, point, between(0.3, 2));
  }

  void drag() {
    const Vec2 from = chance(0.5) ? onAnyButton() : anywhere();
    // The drag may end up to 100 units outside the screen.
    const Vec2 to = pointIn({Vec2(-100), Screen::deviceSize() + Vec2(100)});
    driver_.drag(from, to, spread(0.02, 1));
  }

  // The longer waits pass in the longest frames, which makes hours affordable.
  void idle() {
    const double seconds = spread(0.1, 40);
    if (seconds > 1) driver_.frameSeconds = Time::kMaxFrameTime;
    driver_.wait(seconds);
  }

  // The device's clock, the servers' or both. Each tends back to the true time, as the game refuses much while they
  // disagree.
  void jumpClock() {
    World& world = driver_.world();
    const double size = spread(1, 400 * kDay);
    const double jump = chance(0.5) ? size : -size;
    if (world.serverClockAhead != 0) {
      // The device catches up with the servers: a device at 100 with servers 30 ahead goes to 130
      // and 0, which leaves the servers' time as it was.
      world.unixTime += std::exchange(world.serverClockAhead, 0);
    } else if (chance(0.5)) {
      world.unixTime += jump;
      // The opposite offset keeps the servers where they were while the device jumps; 0 takes them
      // along.
      world.serverClockAhead = chance(0.5) ? -jump : 0;
    } else {
      world.serverClockAhead = jump;
    }
    // The running game learns of the offset here; the world's copy serves the next launch.
    platform::settings().set("standins.clock_offset", world.serverClockAhead);
  }

  void checkHealth() {
    if (loggedErrorCount() > errorsBefore_) fail("the game has logged an error");
    // The purse is looked at only once the battle has started.
    if (driver_.hasQuit() || !driver_.scene().mainGame->gameStartOn) return;
    const double coins = SaveDatMediator::GetReadCoin().num;
    // NaN is not below 0, so it needs the finiteness test.
    if (!std::isfinite(coins) || coins < 0) fail(fmt::format("the coins are {}", coins));
    if (SaveDatMediator::GetCry() < 0) fail("the crystals are negative");
  }

  // Besides the state of the battle, nothing that takes a press may lie over the bare spot.
  // Callers test hasQuit() first, since scene() throws after a quit.
  bool isInBattle() {
    const GameScene& scene = driver_.scene();
    const Vec2 fraction = kBareSpot / Screen::deviceSize();
    const GameObject* cover = Pointer::pressTarget(Canvas::topHit(Vec2(fraction.x, 1 - fraction.y) * Screen::size()));
    return scene.game->activeInHierarchy() && scene.mainGame->gameStartOn && !scene.mainGame->pouse &&
           !SeniLayerMana::IsSeniOpen() && MainTuchCheck::inst->IsGameTouch() && !cover;
  }

  void returnToBattle() {
    logInfo("monkey: back to the battle");
    // Longer frames make the return cheap; act() picks a new length for the next action.
    driver_.frameSeconds = 0.1;
    // Health is checked after each attempt too, so an error on the way back is not missed.
    for (const double end = Time::time() + kReturnPatience; !driver_.hasQuit() && !isInBattle(); checkHealth()) {
      if (Time::time() > end) {
        std::string shown;
        for (const Widget& text : inspectUi().texts) shown += " [" + text.text + "]";
        fail("Back and taps do not lead to the battle; the visible texts are" + shown);
      }
      if (chance(0.4)) {
        driver_.back();
      } else {
        // Overall 40% of attempts go to Back, 42% to a button and 18% to the bare spot.
        driver_.tap(chance(0.7) ? onAnyButton() : kBareSpot);
      }
      driver_.wait(0.5);
    }
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw DriveError(fmt::format("{:.2f} s into launch {}, {}", Time::time(), driver_.world().launches, what));
  }

  Driver& driver_;
  std::mt19937_64 random_;
  // Errors logged before the monkey began do not count against it.
  const int errorsBefore_ = loggedErrorCount();
};

}  // namespace

void monkey(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.number();
  const double left = driver.world().monkeySecondsLeft;
  // Launches the game before the monkey is made, so errors logged during the launch are already in
  // its starting count.
  driver.scene();
  // Time left over from a launch that quit takes precedence over the script's number.
  Monkey(driver).play(left > 0 ? left : seconds);
}

}  // namespace quarvel

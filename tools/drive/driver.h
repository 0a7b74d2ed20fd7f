#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/inspector.h"
#include "drive/picture.h"
#include "engine/application.h"
#include "platform/device/device.h"
#include "platform/storage/folders.h"
#include "scenes/game_scene.h"
#include "standins/services.h"

namespace quarvel {

// A command could not do, or did not find, what it was asked.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The simulated world outside the game. It outlasts a relaunch in memory that the processes share, so it holds plain
// values only.
struct World {
  uint64_t seed = 1;
  double unixTime = 1'800'000'000;  // 15 January 2027, 08:00 UTC.
  platform::SystemLanguage language = platform::SystemLanguage::English;
  int64_t freeMegabytes = 10'000;
  bool network = true;
  double serverClockAhead = 0;  // Seconds.
  int launches = 0;
  int idsMade = 0;
  double monkeySecondsLeft = 0;  // Above 0 when the game has quit under the monkey.
};

// One run of the real game with no display, on simulated clocks. A process can hold only one, ever. The game is
// launched by the first thing that needs it, so settings and the device can be changed before that.
// Points are canvas units from the top left.
class Driver {
 public:
  Driver(const std::filesystem::path& home, World& world);
  ~Driver();

  // Runs commands, one to a line. Throws DriveError.
  void run(std::string_view script);

  World& world() { return world_; }
  Services& services() { return services_; }
  const GameScene& scene();

  // The length of the frames from here on.
  double frameSeconds = Application::kFrameSeconds;

  void frame();
  // Does all of the drawing but the pixels.
  void buildDrawList() { picture_.buildDrawList(); }
  // Ends early if the game quits.
  void wait(double seconds);
  // Fails after that many seconds; `what` names the condition.
  void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);
  void away(double seconds);

  void tap(Vec2 point);
  void drag(Vec2 from, Vec2 to, double seconds);
  void type(std::string text);
  void back();
  // The frontmost button of that name or label that a tap would reach. "row/buy" is a "buy" inside a "row".
  std::optional<Widget> findButton(std::string_view name);
  void press(std::string_view name);

  // As the platform would end the game. It does nothing the second time.
  void quit();
  bool hasQuit() const { return hasQuit_; }

  // The links that the game has asked to open.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  // The text that it has last shared.
  const std::string& clipboard() const { return clipboard_; }

 private:
  void simulateDevice();
  int64_t framesIn(double seconds) const;

  World& world_;
  platform::Home home_;
  Services services_;
  PictureBackend picture_;
  std::optional<GameScene> scene_;
  std::vector<std::string> openedLinks_;
  std::string clipboard_;
  bool hasQuit_ = false;
};

}  // namespace quarvel

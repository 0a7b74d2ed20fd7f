/*
 * Steps the game one frame at a time on a simulated clock and feeds it input. Each input method
 * posts events and then calls frame(), which launches the game if needed, moves the clock, polls
 * the services, runs the application and turns a quit request into quit(). Waiting is a matter of
 * counting frames. After a quit, frame() quietly does nothing while scene() throws, so whatever
 * needs the game fails with a clear reason.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <cmath>

#include "drive/commands.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render/capture.h"
#include "engine/screen.h"
#include "engine/sdl/media.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

// The picture of the current driver, kept here so that the lambda in Capture::grab can reach it
// without a capture.
PictureBackend* capturedPicture = nullptr;

// Callers measure y from the top, input events from the bottom, so a y of 0 is posted as
// kDeviceHeight.
void postPointer(InputEvent::Kind kind, Vec2 point) { Input::post({kind, {point.x, Screen::kDeviceHeight - point.y}}); }

// Whether the names between the slashes are those of the object and of some of its ancestors, outermost first.
bool hasPath(const GameObject* object, std::string_view path) {
  // For "row/buy" the object itself must be called "buy"; then the path shrinks to "row" and
  // ancestors of other names are skipped until one matches. Without a slash, npos + 1 wraps to 0
  // and the whole path is compared.
  for (bool innermost = true; object; object = object->parent(), innermost = false) {
    const size_t slash = path.rfind('/');
    if (object->name() == path.substr(slash + 1)) {
      if (slash == std::string_view::npos) return true;
      path = path.substr(0, slash);
    } else if (innermost) {
      return false;
    }
  }
  return false;
}

bool isCalled(const Widget& button, std::string_view name) {
  return button.text == name || button.object->name() == name || hasPath(button.object, name);
}

}  // namespace

Driver::Driver(const std::filesystem::path& home, World& world) : world_(world), home_(home) {
  setUpMedia(platform::assetsFolder());
  capturedPicture = &picture_;
  Capture::grab = [] { return std::optional(capturedPicture->takePicture()); };
  // Each launch gets its own repeatable stream: with seed 1 the first is seeded with 1, the second
  // with 1'000'004.
  Random::seed(world.seed + 1'000'003 * static_cast<uint64_t>(world.launches++));
  simulateDevice();
  if (!world.network) Services::setNetwork(false);
  if (world.serverClockAhead != 0) platform::settings().set("standins.clock_offset", world.serverClockAhead);
}

// The lambda reads picture_, which is about to go.
Driver::~Driver() { Capture::grab = nullptr; }

// The callbacks read the world when they are called, so a later change to it takes effect at once.
// Ids join the seed and a counter that is kept in the world, so a relaunch does not repeat them.
void Driver::simulateDevice() {
  platform::deviceClock() = {[this] { return world_.unixTime; }, [] { return 0; }};
  platform::Device& device = platform::device();
  device.language = world_.language;
  device.model = "Scripted driver";
  device.systemDescription = "Simulated";
  device.freeBytes = [this] { return world_.freeMegabytes << 20; };
  device.newUuid = [this] { return fmt::format("{:016x}{:016x}", world_.seed, ++world_.idsMade); };
  device.showLink = [this](const std::string& url) { openedLinks_.push_back(url); };
  device.share = [this](const platform::Share& share) { clipboard_ = share.text; };
}

void Driver::run(std::string_view script) {
  for (std::string_view line : splitLines(script)) {
    try {
      runCommand(*this, line);
    } catch (const DriveError& failure) {
      // The first failure ends the script, and the message gains the line that caused it.
      throw DriveError(fmt::format("{}: {}", line, failure.what()));
    }
  }
}

const GameScene& Driver::scene() {
  if (hasQuit_) throw DriveError("the game has quit");
  if (!scene_) scene_ = buildGame();
  return *scene_;
}

// Rounds to the nearest frame: 1 s in frames of 0.1 s is 10, and less than half a frame is none.
int64_t Driver::framesIn(double seconds) const { return std::llround(seconds / frameSeconds); }

void Driver::frame() {
  if (hasQuit_) return;
  scene();
  // The clock moves first, so that whatever reads it during the poll or the frame gets the new
  // time.
  world_.unixTime += frameSeconds;
  services_.poll();
  Application::frame(frameSeconds);
  if (Application::isQuitRequested()) quit();
}

void Driver::wait(double seconds) {
  for (int64_t left = framesIn(seconds); left > 0 && !hasQuit_; --left) frame();
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // Asking for the scene fails once the game has quit.
  for (int64_t left = framesIn(seconds); scene(), !condition(); --left) {
    // The condition has just been checked once more after the last frame, so 10 frames allow 11
    // checks.
    if (left <= 0) throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
    frame();
  }
}

void Driver::away(double seconds) {
  if (hasQuit_) {
    world_.unixTime += seconds;
    return;
  }
  // The absence is a single leap with no frames in between. The game must exist to be paused, and
  // the frame at the end lets it react to its return.
  scene();
  Application::setFocused(false);
  Application::setPaused(true);
  world_.unixTime += seconds;
  Application::passRealTime(seconds);
  Application::setPaused(false);
  Application::setFocused(true);
  frame();
}

void Driver::tap(Vec2 point) {
  for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
    postPointer(kind, point);
    frame();
  }
  frame();
}

// Even a drag of 0 s makes one move, and the last move lands exactly on `to`: four steps go to
// 0.25, 0.5, 0.75 and 1 of the way. Equal ends make a long press.
void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  postPointer(InputEvent::Kind::Press, from);
  frame();
  const int64_t steps = std::max<int64_t>(framesIn(seconds), 1);
  for (int64_t step = 1; step <= steps; ++step) {
    postPointer(InputEvent::Kind::Move, blend(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    frame();
  }
  postPointer(InputEvent::Kind::Release, to);
  frame();
}

void Driver::type(std::string text) {
  Input::post({.kind = InputEvent::Kind::Text, .text = std::move(text)});
  frame();
}

void Driver::back() {
  Input::post({InputEvent::Kind::Back});
  frame();
  frame();
}

std::optional<Widget> Driver::findButton(std::string_view name) {
  scene();
  const std::vector<Widget> buttons = inspectUi().buttons;
  // Buttons are listed back to front, so the search from the end meets the frontmost first.
  const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [name](const Widget& button) {
    return isCalled(button, name) && isReachable(button);
  });
  return found == buttons.rend() ? std::nullopt : std::optional(*found);
}

void Driver::press(std::string_view name) {
  if (const std::optional<Widget> button = findButton(name)) return tap(button->rect.center());

  std::string reachable;
  for (const Widget& button : inspectUi().buttons) {
    // findButton() has refused every button of this name, so one that is still listed must be out
    // of a tap's reach.
    if (isCalled(button, name)) throw DriveError("the button is covered");
    if (isReachable(button)) reachable += " " + button.object->name();
  }
  throw DriveError("no such button is visible; there are:" + reachable);
}

void Driver::quit() {
  // The flag is set before the shutdown starts, so a call from within it returns at once.
  if (!std::exchange(hasQuit_, true)) Application::shutDown();
}

}  // namespace quarvel

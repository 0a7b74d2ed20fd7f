#include "engine/sdl/window.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <thread>

#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/capture.h"
#include "engine/screen.h"
#include "engine/sdl/audio_device.h"
#include "engine/sdl/media.h"
#include "engine/sdl/quit_signals.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/ui/text_input.h"

namespace quarvel {
namespace {

constexpr int kIconSize = 128;
constexpr std::chrono::milliseconds kFailedWaitPause{250};
// A gap this long between two frames means that the machine slept, which the game treats as time away.
constexpr double kSleptSeconds = 60;
// With --verbose, how long after a press the longest gap between frames is looked for: what the press opened.
constexpr int kWatchedFramesAfterPress = 60;

// Unlike the steady clock, this one runs on while the machine sleeps.
double realNow() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would fall back to a driver that shows nothing.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw FatalError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("cannot open the display: {}", SDL_GetError()));
  }
  ~Video() { SDL_Quit(); }
};

Owned<SDL_Window, SDL_DestroyWindow> openWindow(const std::string& title) {
  int height = Screen::kDeviceHeight;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) height = std::min(height, desktop.h * 92 / 100);
  height -= height % 16;  // So that the width comes out whole.
  Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      height * Screen::kDeviceWidth / Screen::kDeviceHeight, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw FatalError(fmt::format("cannot open a window on the display: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), Screen::kDeviceWidth / 4, Screen::kDeviceHeight / 4);
  return window;
}

SdlBackend* capturedBackend = nullptr;

// SDL shows a message box from a child process that it forks. That child must not outlive the game, as it would when
// a signal ends the game, and it must take signals as any program does: it begins with the signal mask of the
// thread that made it.
pid_t boxParent = 0;  // While a box is shown.

void boxChildStarts() {
  if (boxParent == 0) return;
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != boxParent) _exit(1);  // The game ended before the line above.
}

}  // namespace

struct Window::Internals {
  explicit Internals(const std::string& title) : window(openWindow(title)), backend(window.get()) { signals.listen(); }

  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  void setPaused(bool paused);
  // With --verbose: the first frame, and the longest gap between frames in the second after a press. The frame began
  // at `start` and began to draw at `drawing`, on the clock of `realNow`.
  void noteShown(double start, double drawing);
  static void followApplication();

  QuitSignals signals;  // First, so that every thread of SDL and of the drivers leaves the signals to it.
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  SdlBackend backend;
  AudioDevice audio;
  double lastFrame = realNow();
  double lastShown = 0;
  int watchedFrames = 0;  // Left to watch after a press.
  // Of the frames watched: the longest gap since the frame before, and what the frame that ended it spent updating
  // the game and drawing, in seconds.
  double longestGap = 0, itsUpdate = 0, itsDrawing = 0;
};

void Window::Internals::handle(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return Application::requestQuit();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_RENDER_DEVICE_RESET:
      return backend.dropTextures();
    case SDL_RENDER_TARGETS_RESET:
      return backend.dropPicture();
    case SDL_MOUSEMOTION:
      return Input::post({Kind::Move, backend.toDevice(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handleButton(event.button);
    case SDL_TEXTINPUT:
      return Input::post({.kind = Kind::Text, .text = event.text.text});
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) Input::post({Kind::Backspace});
      if (event.key.keysym.sym == SDLK_RETURN) Input::post({Kind::Enter});
      return;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) Input::post({Kind::Back});
      return;
    default:
      return;
  }
}

void Window::Internals::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = backend.toDevice(event.x, event.y);
  if (event.state == SDL_RELEASED) return Input::post({InputEvent::Kind::Release, point});
  // The bars around the picture are not the screen: a press there could reach what is parked out of sight.
  if (!Rect{Vec2(0), Screen::deviceSize()}.contains(point)) return;
  Input::post({InputEvent::Kind::Press, point});
  watchedFrames = kWatchedFramesAfterPress;
  longestGap = 0;
}

void Window::Internals::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return setPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      backend.expose();
      return setPaused(false);
    case SDL_WINDOWEVENT_EXPOSED:
      return backend.expose();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::setFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    default:
      return;
  }
}

void Window::Internals::setPaused(bool paused) {
  if (paused == Application::isPaused()) return;
  const double now = realNow();
  Application::passRealTime(now - std::exchange(lastFrame, now));
  // The device is open during the callbacks either way, so that a sound that they stop does stop.
  if (!paused) audio.setPaused(false);
  Application::setPaused(paused);
  if (paused) audio.setPaused(true);
}

void Window::Internals::noteShown(double start, double drawing) {
  const double now = realNow();
  if (Time::frameCount() == 1) logInfo("the first frame is shown");
  if (watchedFrames > 0) {
    if (now - lastShown > longestGap) {
      longestGap = now - lastShown;
      itsUpdate = drawing - start;
      itsDrawing = now - drawing;
    }
    if (--watchedFrames == 0) {
      logInfo(
          fmt::format("the longest gap between frames after a press: {:.1f} ms (its frame updated for {:.1f} ms "
                      "and drew for {:.1f})",
                      longestGap * 1000, itsUpdate * 1000, itsDrawing * 1000));
    }
  }
  lastShown = now;
}

void Window::Internals::followApplication() {
  if (const bool typing = TextInput::focused(); typing != static_cast<bool>(SDL_IsTextInputActive())) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (Application::keepScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    Application::keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

Window::Window(const std::string& title, const Sprite& icon) : internals_(std::make_unique<Internals>(title)) {
  const Bitmap picture = rasteriseSvg(icon, kIconSize, kIconSize);
  SDL_SetWindowIcon(internals_->window.get(), surfaceOver(picture).get());
  capturedBackend = &internals_->backend;
  Capture::grab = [] { return capturedBackend->capture(); };
}

Window::~Window() { Capture::grab = nullptr; }

void Window::run(const std::function<void()>& beforeFrame) {
  Internals& own = *internals_;
  double due = own.lastFrame = realNow();
  while (!Application::isQuitRequested()) {
    SDL_Event event;
    if (Application::isPaused()) {
      if (SDL_WaitEvent(&event)) {
        own.handle(event);
      } else {
        std::this_thread::sleep_for(kFailedWaitPause);  // SDL failed to wait: this keeps the loop from spinning.
      }
      continue;
    }
    while (SDL_PollEvent(&event)) own.handle(event);
    if (Application::isPaused()) continue;
    if (realNow() - own.lastFrame > kSleptSeconds) {
      own.setPaused(true);
      own.setPaused(false);
    }

    const double now = realNow();
    runGuarded(beforeFrame);
    Application::frame(now - std::exchange(own.lastFrame, now));
    Internals::followApplication();
    own.audio.decodeWantedClips();
    const double drawing = realNow();
    own.backend.present();
    own.noteShown(now, drawing);
    own.backend.warmAtlas();

    due = std::max(due + Application::kFrameSeconds, realNow());
    std::this_thread::sleep_for(std::chrono::duration<double>(due - realNow()));
  }
}

void Window::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::showErrorBox(const std::string& title, const std::string& message) {
  [[maybe_unused]] static const int watchingForks = pthread_atfork(nullptr, nullptr, boxChildStarts);
  boxParent = getpid();
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
  boxParent = 0;
  return shown;
}

}  // namespace quarvel

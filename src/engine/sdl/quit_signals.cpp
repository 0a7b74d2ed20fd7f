#include "engine/sdl/quit_signals.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#include "engine/application.h"
#include "engine/log.h"

namespace quarvel {
namespace {

// After a failed wait, before the next: the failure is logged once, and the listener does not spin.
constexpr std::chrono::milliseconds kFailedWaitPause{100};

// A main thread that is stuck may be stuck writing to standard error: a stopped terminal, a pipe that no one reads.
// So the message is written on a thread of its own, which is waited for only briefly.
constexpr std::chrono::milliseconds kLogPatience{200};

void logWithoutWaiting(void (*log)(std::string_view), std::string message) {
  const auto written = std::make_shared<std::promise<void>>();
  std::future<void> done = written->get_future();
  try {
    std::thread([log, written, message = std::move(message)] {
      log(message);
      written->set_value();
    }).detach();
  } catch (const std::system_error&) {
    return;  // Unsaid, rather than a listener that ends.
  }
  done.wait_for(kLogPatience);
}

// As the signal's default action: the program ends, and whoever started it sees which signal ended it.
[[noreturn]] void endBy(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  _exit(128 + signal);  // Not reached.
}

}  // namespace

QuitSignals::QuitSignals() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  struct sigaction hangUp {};
  if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) sigaddset(&signals_, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals_, &before_);
}

void QuitSignals::listen() {
  if (listener_.joinable()) return;
  try {
    listener_ = std::thread([this] {
      bool failedBefore = false;
      while (!ending_) {
        const int signal = sigwaitinfo(&signals_, nullptr);
        if (ending_) break;
        if (signal > 0) {
          take(signal);
        } else if (errno != EINTR) {
          if (!std::exchange(failedBefore, true)) {
            logWithoutWaiting(logError, fmt::format("the wait for quit signals failed, and is tried again: {}",
                                                    std::strerror(errno)));
          }
          std::this_thread::sleep_for(kFailedWaitPause);
        }
      }
    });
  } catch (const std::system_error& failure) {
    // Then SDL's own handler answers them here, at the next look for events.
    logWarning(
        fmt::format("quit signals end the game as SDL sees fit: no thread can wait for them: {}", failure.what()));
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
}

void QuitSignals::take(int signal) {
  const auto now = std::chrono::steady_clock::now();
  if (!firstSignal_) {
    firstSignal_ = now;
    received_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return;
  }
  const std::chrono::duration<double> waited = now - *firstSignal_;
  if (waited < kPatience) {
    logWithoutWaiting(logInfo,
                      fmt::format("SIG{} while the game quits: from {} s after the first, a signal ends it at once",
                                  sigabbrev_np(signal), kPatience.count()));
    return;
  }
  logWithoutWaiting(logWarning,
                    fmt::format("the game has not quit {:.1f} s after the first quit signal: SIG{} ends it now",
                                waited.count(), sigabbrev_np(signal)));
  if (bool (*const save)() = Application::saveAtOnce; save && !save()) {
    logWithoutWaiting(logWarning, "a save was under way and is not waited for: the file from before it is kept");
  }
  endBy(signal);
}

QuitSignals::~QuitSignals() {
  if (listener_.joinable()) {
    ending_ = true;
    // The listener waits for it, blocked as in every thread, so that it wakes and ends nothing.
    pthread_kill(listener_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    listener_.join();
  }
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace quarvel

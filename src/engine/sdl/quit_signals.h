#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace quarvel {

// SIGINT, SIGTERM and SIGHUP (unless it is ignored, as under nohup) ask the application to quit, through a quit event.
// From its making on they are blocked in the thread that made it and in every thread started after, and a thread of
// its own waits for them: a handler could not end SDL's wait for events, and the window would have to wake now and
// then to look for them.
//
// A main loop that is stuck never takes the event. So a signal that comes `kPatience` or more after the first ends
// the program at once, as that signal would end any program, once `Application::saveAtOnce` has saved what it can.
class QuitSignals {
 public:
  static constexpr std::chrono::seconds kPatience{3};

  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Once SDL's events run: from now on a signal posts a quit event.
  void listen();
  // Whether a quit signal has come in this run. Whoever sent it may not be there to answer a message box.
  static bool received() { return received_; }

 private:
  void take(int signal);

  sigset_t signals_{};
  sigset_t before_{};                                                 // The mask of the thread that made it.
  std::atomic<bool> ending_ = false;                                  // The listener is to stop.
  std::optional<std::chrono::steady_clock::time_point> firstSignal_;  // The listener's own.
  std::thread listener_;
  static inline std::atomic<bool> received_ = false;
};

}  // namespace quarvel

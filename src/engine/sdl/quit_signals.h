#pragma once

#include <csignal>
#include <thread>

namespace quarvel {

// SIGINT, SIGTERM and SIGHUP (unless it is ignored, as under nohup) ask the application to quit, through a quit event.
// From its making on they are blocked in the thread that made it and in every thread started after, and a thread of
// its own waits for them: a handler could not end SDL's wait for events, and the window would have to wake now and
// then to look for them.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Once SDL's events run: from now on a signal posts a quit event.
  void listen();

 private:
  sigset_t signals_{};
  sigset_t before_{};  // The mask of the thread that made it.
  int ending_ = -1;    // An event that stops the listener.
  std::thread listener_;
};

}  // namespace quarvel

#include "engine/sdl/quit_signals.h"

#include <SDL.h>
#include <pthread.h>

namespace quarvel {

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
  listener_ = std::thread([this] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals_, &signal) != 0 || ending_) return;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
}

QuitSignals::~QuitSignals() {
  if (listener_.joinable()) {
    ending_ = true;
    pthread_kill(listener_.native_handle(), SIGTERM);
    listener_.join();
  }
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace quarvel

#include "engine/sdl/quit_signals.h"

#include <SDL.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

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
  const int caught = signalfd(-1, &signals_, SFD_CLOEXEC);
  ending_ = eventfd(0, EFD_CLOEXEC);
  if (caught < 0 || ending_ < 0) {
    // Then SDL's own handler answers them here, at the next look for events.
    if (caught >= 0) close(caught);
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    return;
  }
  listener_ = std::thread([caught, ending = ending_] {
    std::array<pollfd, 2> waits{{{caught, POLLIN, 0}, {ending, POLLIN, 0}}};
    for (;;) {
      if (poll(waits.data(), waits.size(), -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (waits[1].revents != 0) break;
      signalfd_siginfo signal{};
      if (read(caught, &signal, sizeof signal) != sizeof signal) continue;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    close(caught);
  });
}

QuitSignals::~QuitSignals() {
  if (listener_.joinable()) {
    // An event's counter takes a 1 at once: it would only refuse one beyond its greatest value.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(ending_, &one, sizeof one);
    listener_.join();
  }
  if (ending_ >= 0) close(ending_);
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace quarvel

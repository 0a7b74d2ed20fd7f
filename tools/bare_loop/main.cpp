// The least that a window of SDL costs: cleared and presented at the game's frame rate, asleep while minimised.
// tools/bench/process.py runs it beside the game, so that the game's processor time has something to be set against.
// Usage: quarvel-bare-loop WIDTH HEIGHT

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  auto due = Clock::now();
  bool minimised = false;
  const auto handle = [&](const SDL_Event& event) {
    if (event.type == SDL_QUIT) std::exit(0);
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
    if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
      minimised = false;
      due = Clock::now();
    }
  };
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (minimised) {
      if (SDL_WaitEvent(&event)) handle(event);
      continue;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    due = std::max(due + frame, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

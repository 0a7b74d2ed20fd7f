#pragma once

#include <functional>

namespace quarvel {

// What a network's adapter calls, on the main thread, during one showing of a video. Any of them may be empty.
struct VideoActions {
  std::function<void()> playBefore;  // at once, if there is a video to show
  std::function<void()> play;        // the video has opened
  std::function<void()> reward;      // the network grants the reward
  std::function<void()> close;       // the video was dismissed
  std::function<void()> error;       // there is no video, or it failed; no close follows
};

}  // namespace quarvel

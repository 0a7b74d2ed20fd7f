#pragma once

#include <functional>
#include <string_view>

#include "ads/video_actions.h"

namespace quarvel {

// Carries a network's events from whatever thread they come on to the caller's actions, on the main thread, and asks
// for the next video some time after a close or a failed load. It serves one showing at a time.
class VideoRelay {
 public:
  VideoRelay(float reloadAfterClose, std::function<void()> load);

  // These may be called from any thread. An event that is reported twice within a frame counts once.
  void opened() { queue("play", &VideoRelay::PlayAction); }
  void rewarded() { queue("reward", &VideoRelay::RrewardAction); }
  void closed() { queue("close", &VideoRelay::CloseAction); }
  void showFailed() { queue("error", &VideoRelay::ErrorAction); }
  void loadFailed() { queue("reload", &VideoRelay::ReLoadFromFailed); }

  VideoActions actions;  // of the current showing; only the main thread touches them

 private:
  void queue(std::string_view name, void (VideoRelay::*handler)());
  void PlayAction();
  void RrewardAction();
  void CloseAction();
  void ErrorAction();
  void ReLoadFromFailed();

  float reloadAfterClose_;  // seconds
  std::function<void()> load_;
};

}  // namespace quarvel

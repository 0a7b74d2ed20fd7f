#pragma once

#include <future>

#include "engine/audio/mixer.h"

namespace quarvel {

// Plays the mixer's output, and decodes clips for it in the background. With no device the game runs silent.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();

  // Each frame.
  void decodeWantedClips();
  // A paused device is closed, so that it takes no processor time.
  void setPaused(bool paused);

 private:
  Mixer mixer_;
  std::vector<std::future<void>> decoding_;
  bool open_ = false;
};

}  // namespace quarvel

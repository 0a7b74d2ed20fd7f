#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quarvel {

// Plays one clip, and any number of overlapping one-shots, at its volume and pitch. It keeps its own time, so it
// behaves the same with no audio device. It falls silent when it stops being live.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;  // Reads back as set; it is heard clamped to 0..1.
  float pitch = 1;

  // Starts `clip` from `time()`, after the delay.
  void play(float delaySeconds = 0);
  void playOneShot(const AudioClip* shot);
  // Stops the one-shots too, and rewinds.
  void stop();
  // True for one-shots and during a delay too.
  bool isPlaying() const { return !voices_.empty(); }

  // The position in `clip`, in seconds. It may be set before or during play.
  float time() const;
  void setTime(float seconds);

 private:
  struct Voice {
    const AudioClip* clip;
    double position;
    float delay;
    bool oneShot;
    int id = 0;  // In the mixer; 0 until it sounds.
  };

  void lateUpdate() override;
  void onDisable() override { stop(); }
  void stopClip();

  std::vector<Voice> voices_;
  float startTime_ = 0;
};

}  // namespace quarvel

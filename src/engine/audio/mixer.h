#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace quarvel {

// Sums the voices of the audio sources into the samples that the device plays. The sources call it from the main
// thread, the device from its own. Samples are 16-bit stereo, left first.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;

  // Null while there is no audio device.
  static inline Mixer* current = nullptr;

  // A voice starts silent, and stays so until its clip's samples have been supplied. Ids are above 0.
  int start(const AudioClip* clip, double seconds, bool loop);
  void tune(int id, float volume, float pitch);
  // Fades the voice out within the next buffer, so that it does not click.
  void stop(int id);

  // A clip that a voice wants and that has not been handed out for decoding yet, or null.
  const AudioClip* takeWantedClip();
  void supply(const AudioClip* clip, std::vector<int16_t> samples);
  // Forgets the samples of the long clips that no voice plays, and gives how many bytes they took.
  size_t dropUnheardClips();

  void mix(std::span<int16_t> output);

 private:
  struct Voice {
    int id;
    const AudioClip* clip;
    double frame;
    bool loop;
    float volume = 0;
    float pitch = 1;
    float heardVolume = -1;  // At the end of the last buffer; negative before the first.
    bool stopped = false;
  };

  // Ten seconds of stereo: more than any sound effect.
  static constexpr size_t kLongestKeptSamples = size_t{10} * kSampleRate * 2;

  void addVoice(Voice& voice);

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::map<const AudioClip*, std::vector<int16_t>> samples_;
  std::vector<float> sum_;
  int lastId_ = 0;
};

}  // namespace quarvel

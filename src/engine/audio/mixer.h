#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace quarvel {

// The samples of a long clip, decoded as they are played: a piece of music would take megabytes decoded whole.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  // Decodes the next frames, 16-bit stereo, into `samples`, and gives how many frames it wrote: 0 only at the end.
  virtual size_t read(std::span<int16_t> samples) = 0;
  // Back to the start, for a loop.
  virtual void rewind() = 0;
  // What it holds in memory.
  virtual size_t bytes() const = 0;
};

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

  // A clip that a voice wants and that has not been handed out for decoding yet, or null. Long clips are streamed.
  const AudioClip* takeWantedClip();
  void supply(const AudioClip* clip, std::vector<int16_t> samples);

  // A voice of a long clip that waits for its stream, from `seconds` into the clip on.
  struct WantedStream {
    int voice;
    const AudioClip* clip;
    double seconds;
  };
  std::optional<WantedStream> takeWantedStream();
  // Null when the clip cannot be read: the voice then ends.
  void supply(int voice, std::unique_ptr<SampleStream> stream);

  // Forgets the samples of the long clips that no voice plays, and the streams of the voices that ended, and gives
  // how many bytes they took.
  size_t dropUnheardClips();

  void mix(std::span<int16_t> output);

 private:
  struct Voice {
    int id;
    const AudioClip* clip;
    double frame;  // Of the clip's own rate; of `window` when streamed.
    bool loop;
    float volume = 0;
    float pitch = 1;
    float heardVolume = -1;  // At the end of the last buffer; negative before the first.
    bool stopped = false;
    bool streamWanted = false;
    std::unique_ptr<SampleStream> stream;
    std::vector<int16_t> window;  // The stream's frames from the one that plays on.
  };

  // Ten seconds: more than any sound effect. Longer clips are streamed.
  static constexpr double kLongestDecodedSeconds = 10;
  static constexpr auto kLongestKeptSamples = static_cast<size_t>(kLongestDecodedSeconds * kSampleRate * 2);

  static bool streamed(const AudioClip* clip) { return clip->seconds > kLongestDecodedSeconds; }
  void addVoice(Voice& voice);
  void fillWindow(Voice& voice, double step, size_t frames);

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::map<const AudioClip*, std::vector<int16_t>> samples_;
  std::vector<std::unique_ptr<SampleStream>> ended_;  // Freed out of the device's way.
  std::vector<float> sum_;
  int lastId_ = 0;
};

}  // namespace quarvel

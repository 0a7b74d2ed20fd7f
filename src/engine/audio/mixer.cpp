#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace quarvel {

int Mixer::start(const AudioClip* clip, double seconds, bool loop) {
  const std::scoped_lock guard(lock_);
  return voices_.emplace_back(Voice{++lastId_, clip, seconds * kSampleRate, loop}).id;
}

void Mixer::tune(int id, float volume, float pitch) {
  const std::scoped_lock guard(lock_);
  for (Voice& voice : voices_) {
    if (voice.id != id) continue;
    voice.volume = clamp01(volume);
    voice.pitch = std::max(pitch, 0.0f);
  }
}

void Mixer::stop(int id) {
  const std::scoped_lock guard(lock_);
  for (Voice& voice : voices_) voice.stopped |= voice.id == id;
}

const AudioClip* Mixer::takeWantedClip() {
  const std::scoped_lock guard(lock_);
  for (const Voice& voice : voices_) {
    if (samples_.try_emplace(voice.clip).second) return voice.clip;
  }
  return nullptr;
}

// A long clip, such as a piece of music, takes megabytes decoded: once no voice plays it, it gives them back, and is
// decoded again should it be played again.
size_t Mixer::dropUnheardClips() {
  std::vector<std::vector<int16_t>> unheard;  // Freed once the lock is let go, out of the device's way.
  const std::scoped_lock guard(lock_);
  size_t bytes = 0;
  for (auto decoded = samples_.begin(); decoded != samples_.end();) {
    const bool heard =
        std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.clip == decoded->first; });
    if (heard || decoded->second.size() <= kLongestKeptSamples) {
      ++decoded;
      continue;
    }
    bytes += decoded->second.size() * sizeof(int16_t);
    unheard.push_back(std::move(decoded->second));
    decoded = samples_.erase(decoded);
  }
  return bytes;
}

void Mixer::supply(const AudioClip* clip, std::vector<int16_t> samples) {
  const std::scoped_lock guard(lock_);
  samples_[clip] = std::move(samples);
}

void Mixer::mix(std::span<int16_t> output) {
  const std::scoped_lock guard(lock_);
  sum_.assign(output.size(), 0);
  for (Voice& voice : voices_) addVoice(voice);
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopped; });
  std::transform(sum_.begin(), sum_.end(), output.begin(),
                 [](float sample) { return static_cast<int16_t>(std::clamp(sample, -32768.0f, 32767.0f)); });
}

void Mixer::addVoice(Voice& voice) {
  const auto decoded = samples_.find(voice.clip);
  if (decoded == samples_.end() || decoded->second.size() < 2) return;
  const std::vector<int16_t>& samples = decoded->second;
  const size_t length = samples.size() / 2;
  const size_t frames = sum_.size() / 2;

  // The volume glides to its new value over the buffer. A voice that sets in mid-clip would click without that.
  if (voice.heardVolume < 0 && voice.frame > 0) voice.heardVolume = 0;
  const float to = voice.stopped ? 0 : voice.volume;
  const float from = voice.heardVolume < 0 ? to : voice.heardVolume;
  voice.heardVolume = to;
  for (size_t i = 0; i < frames; ++i, voice.frame += voice.pitch) {
    if (voice.frame >= static_cast<double>(length)) {
      voice.stopped |= !voice.loop;
      if (!voice.loop) return;
      voice.frame = std::fmod(voice.frame, static_cast<double>(length));
    }
    const auto here = static_cast<size_t>(voice.frame);
    const size_t next = here + 1 < length ? here + 1 : voice.loop ? 0 : here;
    const auto between = static_cast<float>(voice.frame - static_cast<double>(here));
    const float volume = blend(from, to, static_cast<float>(i) / static_cast<float>(frames));
    for (size_t channel = 0; channel < 2; ++channel) {
      sum_[2 * i + channel] += volume * blend(samples[2 * here + channel], samples[2 * next + channel], between);
    }
  }
}

}  // namespace quarvel

#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math.h"

namespace quarvel {

int Mixer::start(const AudioClip* clip, double seconds, bool loop) {
  const std::scoped_lock guard(lock_);
  Voice& voice = voices_.emplace_back(Voice{++lastId_, clip, seconds * clip->rate, loop});
  // One that sets in mid-clip would click without a fade-in.
  if (seconds > 0) voice.heardVolume = 0;
  return voice.id;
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
    if (!streamed(voice.clip) && samples_.try_emplace(voice.clip).second) return voice.clip;
  }
  return nullptr;
}

std::optional<Mixer::WantedStream> Mixer::takeWantedStream() {
  const std::scoped_lock guard(lock_);
  for (Voice& voice : voices_) {
    if (!streamed(voice.clip) || std::exchange(voice.streamWanted, true)) continue;
    return WantedStream{voice.id, voice.clip, voice.frame / voice.clip->rate};
  }
  return std::nullopt;
}

void Mixer::supply(int voice, std::unique_ptr<SampleStream> stream) {
  const std::scoped_lock guard(lock_);
  for (Voice& waiting : voices_) {
    if (waiting.id != voice) continue;
    waiting.stopped |= !stream;
    waiting.frame = 0;
    waiting.stream = std::move(stream);
    return;
  }
  ended_.push_back(std::move(stream));  // Its voice ended while it was opened.
}

// A long clip takes megabytes decoded: once no voice plays it, it gives them back, and is decoded again should it be
// played again. Only a clip that is longer than it said comes so far: the others are streamed.
size_t Mixer::dropUnheardClips() {
  std::vector<std::vector<int16_t>> unheard;  // Freed once the lock is let go, out of the device's way.
  std::vector<std::unique_ptr<SampleStream>> ended;
  const std::scoped_lock guard(lock_);
  size_t bytes = 0;
  for (const auto& stream : ended_) bytes += stream ? stream->bytes() : 0;
  ended.swap(ended_);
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
  for (Voice& voice : voices_) {
    addVoice(voice);
    if (voice.stopped && voice.stream) ended_.push_back(std::move(voice.stream));
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopped; });
  std::transform(sum_.begin(), sum_.end(), output.begin(),
                 [](float sample) { return static_cast<int16_t>(std::clamp(sample, -32768.0f, 32767.0f)); });
}

void Mixer::addVoice(Voice& voice) {
  const size_t frames = sum_.size() / 2;
  const double step = static_cast<double>(voice.pitch) * voice.clip->rate / kSampleRate;
  const std::vector<int16_t>* samples = nullptr;
  if (voice.stream) {
    fillWindow(voice, step, frames);
    // Played to its end when the last buffer took its last frame: nothing is left to play.
    voice.stopped |= voice.window.size() < 2;
    samples = &voice.window;
  } else if (const auto decoded = samples_.find(voice.clip); decoded != samples_.end() && !streamed(voice.clip)) {
    samples = &decoded->second;
  }
  if (!samples || samples->size() < 2) return;
  const size_t length = samples->size() / 2;
  // A stream loops by itself: its window runs on over the seam.
  const bool wraps = voice.loop && !voice.stream;

  // The volume glides to its new value over the buffer. A voice that sets in mid-clip would click without that.
  const float to = voice.stopped ? 0 : voice.volume;
  const float from = voice.heardVolume < 0 ? to : voice.heardVolume;
  voice.heardVolume = to;
  for (size_t i = 0; i < frames; ++i, voice.frame += step) {
    if (voice.frame >= static_cast<double>(length)) {
      voice.stopped |= !wraps;
      if (!wraps) return;
      voice.frame = std::fmod(voice.frame, static_cast<double>(length));
    }
    const auto here = static_cast<size_t>(voice.frame);
    const size_t next = here + 1 < length ? here + 1 : wraps ? 0 : here;
    const auto between = static_cast<float>(voice.frame - static_cast<double>(here));
    const float volume = blend(from, to, static_cast<float>(i) / static_cast<float>(frames));
    for (size_t channel = 0; channel < 2; ++channel) {
      sum_[2 * i + channel] += volume * blend((*samples)[2 * here + channel], (*samples)[2 * next + channel], between);
    }
  }
}

// Drops the frames that the voice has passed, and decodes enough for the next `frames` at its pace, and the frame
// after the last, which it blends with. The window keeps its memory from one buffer to the next.
void Mixer::fillWindow(Voice& voice, double step, size_t frames) {
  std::vector<int16_t>& window = voice.window;
  const size_t passed = std::min(static_cast<size_t>(voice.frame), window.size() / 2);
  window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(2 * passed));
  voice.frame -= static_cast<double>(passed);
  // The buffer's last frame plays at `frame + step * (frames - 1)`, blended with the frame after: so the window must
  // hold the frames up to one past that position's whole part. Counted from a step further on, where the voice stands
  // after the buffer, it also covers the rounding of the running sum. A frame fewer would leave a pitch below 1 a
  // frame short whenever the buffer's last step crosses no whole frame.
  const auto wanted = 2 * (static_cast<size_t>(voice.frame + step * static_cast<double>(frames)) + 2);
  bool rewound = false;
  while (window.size() < wanted) {
    const size_t held = window.size();
    window.resize(wanted);
    const size_t read = voice.stream->read(std::span(window).subspan(held));
    window.resize(held + 2 * read);
    if (read > 0) {
      rewound = false;
    } else if (voice.loop && !rewound) {
      voice.stream->rewind();
      rewound = true;
    } else {
      break;  // The end, or nothing to loop.
    }
  }
}

}  // namespace quarvel

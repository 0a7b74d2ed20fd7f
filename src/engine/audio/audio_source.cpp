/*
 * Keeps a list of voices that advance by frame time, and mirrors them into the mixer when there is
 * one. Starting a sound only queues a voice; the late update gives it a mixer id and drops it once
 * it reaches the clip's length. At most one voice is not a one-shot, and that one answers for time
 * and seeking.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/frame_time.h"

namespace quarvel {
namespace {

void silence(int& id) {
  if (Mixer::current && id != 0) Mixer::current->stop(id);
  id = 0;
}

}  // namespace

void AudioSource::play(float delaySeconds) {
  stopClip();
  // The start time is used up: after a seek to 5 s this voice starts at 5, the next at 0.
  if (clip && isLive()) voices_.push_back({clip, std::exchange(startTime_, 0), delaySeconds, false});
}

void AudioSource::playOneShot(const AudioClip* shot) {
  if (shot && isLive()) voices_.push_back({shot, 0, 0, true});
}

void AudioSource::stop() {
  for (Voice& voice : voices_) silence(voice.id);
  voices_.clear();
  startTime_ = 0;
}

void AudioSource::stopClip() {
  for (Voice& voice : voices_) {
    if (!voice.oneShot) silence(voice.id);
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
}

float AudioSource::time() const {
  const auto voice = std::ranges::find(voices_, false, &Voice::oneShot);
  return voice == voices_.end() ? startTime_ : static_cast<float>(voice->position);
}

void AudioSource::setTime(float seconds) {
  seconds = std::max(seconds, 0.0f);
  const auto voice = std::ranges::find(voices_, false, &Voice::oneShot);
  // When another clip has been assigned, the seek waits for the next play.
  if (voice == voices_.end() || voice->clip != clip) {
    startTime_ = seconds;
  } else {
    voice->position = seconds;
    silence(voice->id);  // It starts again from there at the late update.
  }
}

void AudioSource::lateUpdate() {
  Mixer* mixer = Mixer::current;
  for (Voice& voice : voices_) {
    if (voice.delay > 0) {
      voice.delay -= Time::deltaTime();
      // The voice starts at the late update after the one in which its delay runs out.
      continue;
    }
    const bool loops = loop && !voice.oneShot;
    if (mixer && voice.id == 0) voice.id = mixer->start(voice.clip, voice.position, loops);
    if (mixer) mixer->tune(voice.id, volume, pitch);
    voice.position += Time::deltaTime() * pitch;
    // Wrapping keeps a looping voice below the clip's length, out of reach of the removal below.
    if (loops) voice.position = std::fmod(voice.position, voice.clip->seconds);
  }
  // The mixer lets these run out by themselves.
  std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->seconds; });
}

}  // namespace quarvel

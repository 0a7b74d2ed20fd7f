/*
 * Turns each named effect into a one-shot on a pooled source, unless a limit drops it: sound is
 * off, the frame has had its ten starts, the id is still cooling down, or no source is to be had.
 * A dropped effect is not made up for later. PlayOneShot uses the limits up, and LUPD renews them
 * once a frame from lateUpdate.
 */
#include "app/audio/sound_effects.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/frame_time.h"
#include "engine/scene/game_object.h"
#include "foundation/system/debug_switches.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

// By level. The -1 of level 3 makes PlayOneShot return before it looks for a source.
constexpr std::array kLevelVolumes{0.6f, 0.3f, 0.2f, -1.0f};
constexpr std::size_t kMaxSources = 16;
constexpr int kMaxStartsPerFrame = 10;
constexpr float kCoolDown = 0.06f;  // seconds

}  // namespace

AudioManaSound::AudioManaSound(GameObject& parent, int level) : parent_(parent), maxVolume(kLevelVolumes[0]) {
  SetVolume(level);
}

void AudioManaSound::SetVolume(int level) {
  // A pooled source takes the new volume when GetAS next hands it out.
  if (level >= 0 && level < std::ssize(kLevelVolumes)) maxVolume = kLevelVolumes[level];
}

void AudioManaSound::PlayOneShot(int id, const AudioClip* clip, float pitch, float volume, float nextPlayTime) {
  if (DebugCheckBox::inst().isDebugDisabledSE || maxVolume <= 0 || thisFrameSoundTimes >= kMaxStartsPerFrame) return;
  // A new id is entered with 0, so its first request passes.
  float& coolDown = nextSoundPlayTimeDict[id];
  if (coolDown > 0) return;
  AudioSource* source = GetAS(pitch, volume);
  if (!source) return;
  // Counted only now, so that a request that found no source uses up neither a start nor the id's
  // cool-down.
  ++thisFrameSoundTimes;
  coolDown = nextPlayTime;
  source->playOneShot(clip);
}

// One-shots overlap on a source, so a busy one will do if it is tuned as wanted.
AudioSource* AudioManaSound::GetAS(float pitch, float volume) {
  // A new pitch on a busy source would bend the sounds still on it, so only an idle one is
  // retuned.
  auto slot = std::ranges::find_if(pool, [&](const AudioSourceWrapper& s) {
    return (s.pitch == pitch && s.volume == volume) || !s.AS->isPlaying();
  });
  if (slot == pool.end()) {
    // With 16 sources busy and none tuned as wanted, the effect is dropped.
    if (pool.size() == kMaxSources) return nullptr;
    slot = pool.insert(pool.end(), {&parent_.addChild("SE").add<AudioSource>()});
  }
  slot->pitch = slot->AS->pitch = pitch;
  slot->volume = volume;
  slot->AS->volume = maxVolume * volume;
  return slot->AS;
}

void AudioManaSound::LUPD() {
  thisFrameSoundTimes = 0;
  // At 0.025 s a frame, 0.06 falls to 0.035, 0.01 and -0.015, so the id can play again in the
  // third frame after its start.
  for (auto& [id, coolDown] : nextSoundPlayTimeDict) coolDown -= Time::deltaTime();
}

void AudioSoundExt::InstInit(SaveDatMediatorExt& mediator) { _AudioManaSound.emplace(object(), mediator.LocalGetSE()); }

void AudioSoundExt::SetVolume(int level) {
  if (_AudioManaSound) _AudioManaSound->SetVolume(level);
}

void AudioSoundExt::lateUpdate() {
  if (_AudioManaSound) _AudioManaSound->LUPD();
}

void AudioSound::InstInit(SaveDatMediatorExt& mediator) {
  AudioSoundExt::InstInit(mediator);
  publish(this);
}

void AudioSound::play(int id, const AudioClip* AudioSound::*clip, float pitch, float volume) {
  if (inst) inst->_AudioManaSound->PlayOneShot(id, inst->*clip, pitch, volume, kCoolDown);
}

void AudioSound::Sound_System_Ok() { play(99000, &AudioSound::sound_System_Ok); }
// The same clip as Sound_System_Ok, but under its own id, so neither holds the other back.
void AudioSound::Sound_System_Ok_Mini() { play(89000, &AudioSound::sound_System_Ok, 0.94f, 0.7f); }
void AudioSound::Sound_System_Buy() { play(99001, &AudioSound::sound_System_Buy); }
void AudioSound::Sound_System_BunusGet() { play(99002, &AudioSound::sound_System_BunusGet, 1, 0.7f); }
void AudioSound::Sound_Game_Syoukan() { play(99433, &AudioSound::_Sound_Game_Syoukan); }
void AudioSound::Sound_Game_TouZouka() { play(99434, &AudioSound::_Sound_Game_TouZouka); }
void AudioSound::Sound_Game_GameReset() { play(99435, &AudioSound::_Sound_Game_GameReset); }

}  // namespace quarvel

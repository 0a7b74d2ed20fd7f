/*
 * Plays one tune at a time on two sources, so that the old one can fade out while the new one
 * fades in. A start first stops the current tune, whose fade-out records its position in
 * PlayTimeDict when it completes, and then takes the free source. The static calls of AudioBGM
 * reach the scene's player through inst. GameAudioMana sits on top and asks for a battle tune only
 * when the camera's height calls for another one than last time.
 */
#include "app/audio/music.h"

#include "app/audio/sound_effects.h"
#include "economy/hub.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/tween.h"
#include "foundation/system/debug_switches.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

constexpr std::array kLevelVolumes{0.36f, 0.22f, 0.10f, -1.0f};

// Seconds.
constexpr float kFadeIn = 0.3f;
constexpr float kFadeOut = 0.26f;
constexpr float kVideoFade = 0.25f;
constexpr float kTitleTuneStart = 1;

bool isSilenced() { return DebugCheckBox::inst().isDebugDisabledBGM; }

}  // namespace

AudioManaBGM::AudioManaBGM(GameObject& parent, int level)
    : sources_{&parent.addChild("BGM1").add<AudioSource>(), &parent.addChild("BGM2").add<AudioSource>()},
      maxVolume(kLevelVolumes[0]) {
  SetVolume(level);
}

AudioSource* AudioManaBGM::BGMStartFead(const AudioClip* startBGM, float feadTime, float dlayTime, bool loop,
                                        float volume, float pitch, bool isTotyuKaraSaisei) {
  if (startBGM == CurrentBgm) return nullptr;
  BGMStopFead();
  CurrentBgm = startBGM;

  // A single playing source is left to fade, and the other one is taken. Out of a cross-fade both
  // have just been stopped, and the first is taken.
  currentAs = sources_[sources_[0]->isPlaying() ? 1 : 0];
  currentAs->clip = startBGM;
  currentAs->loop = loop;
  currentAs->pitch = pitch;
  currentAs->setTime(isTotyuKaraSaisei ? PlayTimeDict[startBGM] : 0);
  currentAs->play(std::max(dlayTime, 0.0f));
  currentAs->volume = 0;
  // Kept apart from maxVolume so that SetVolume and the fade-in after a video can work out the
  // target again: at level 1 a tune of volume 1 goes to 0.22 * 1 = 0.22.
  lastVolume = volume;
  // When silenced, the tune still runs, at volume 0.
  if (!isSilenced()) tweenVolume(*currentAs, maxVolume * volume, feadTime);
  return currentAs;
}

void AudioManaBGM::BGMStopFead() {
  const AudioClip* stopped = std::exchange(CurrentBgm, nullptr);
  // Taken before the loop, which stops sources as it goes. In a cross-fade both are cut off at
  // once, and no position is recorded.
  const bool isCrossFading = sources_[0]->isPlaying() && sources_[1]->isPlaying();
  for (AudioSource* source : sources_) {
    if (!source->isPlaying()) continue;
    killTweens(*source);
    if (isCrossFading) {
      source->stop();
      continue;
    }
    tweenVolume(*source, 0, kFadeOut).onComplete([this, source, stopped] {
      // Read before the stop, and filed under the tune that was current when the fade began, since
      // CurrentBgm may be another by now.
      if (stopped) PlayTimeDict[stopped] = source->time();
      source->stop();
    });
  }
}

void AudioManaBGM::BGMFeedOutFromOutClass(bool fast) {
  for (AudioSource* source : sources_) {
    if (!source->isPlaying()) continue;
    killTweens(*source);
    // The source that is not current holds the rest of a cross-fade, which need not outlast the
    // video.
    if (source != currentAs) source->stop();
    if (fast || source != currentAs) {
      source->volume = 0;
    } else {
      tweenVolume(*source, 0, kVideoFade);
    }
  }
}

void AudioManaBGM::BGMFeedInFromOutClass() {
  // A tune that is on its way out is left to end.
  if (!CurrentBgm) return;
  killTweens(*currentAs);
  tweenVolume(*currentAs, maxVolume * lastVolume, kVideoFade);
}

void AudioManaBGM::SetVolume(int level) {
  // A level out of range leaves the volume as it was; in the constructor that is 0.36, the
  // loudest.
  if (level >= 0 && level < std::ssize(kLevelVolumes)) maxVolume = kLevelVolumes[level];
  for (AudioSource* source : sources_) {
    // A fade still running would go on towards the old level's volume.
    finishTweens(*source);
    source->volume = isSilenced() ? 0 : maxVolume * lastVolume;
  }
}

void AudioBGMExt::InstInit(SaveDatMediatorExt& mediator) { _AudioManaBGM.emplace(object(), mediator.LocalGetBGM()); }

void AudioBGMExt::BGMFeedOutFromOutClass(bool fast) {
  if (_AudioManaBGM && !isSilenced()) _AudioManaBGM->BGMFeedOutFromOutClass(fast);
}

void AudioBGMExt::BGMFeedInFromOutClass() {
  if (_AudioManaBGM && !isSilenced()) _AudioManaBGM->BGMFeedInFromOutClass();
}

void AudioBGMExt::SetVolume(int level) {
  if (_AudioManaBGM) _AudioManaBGM->SetVolume(level);
}

void AudioBGM::InstInit(SaveDatMediatorExt& mediator) {
  AudioBGMExt::InstInit(mediator);
  // Published last, because the static calls use the player without checking that it is there.
  publish(this);
}

AudioSource* AudioBGM::play(const AudioClip* AudioBGM::*tune, bool resume) {
  if (!inst) return nullptr;
  return inst->_AudioManaBGM->BGMStartFead(inst->*tune, kFadeIn, /*dlayTime=*/0, /*loop=*/true, /*volume=*/1,
                                           /*pitch=*/1, resume);
}

void AudioBGM::BGM_Title() {
  // The start has set the time to 0, and this moves it one second in. If the title tune was
  // playing already, there is no source here and its position stays.
  if (AudioSource* source = play(&AudioBGM::bgm_Title, false)) source->setTime(kTitleTuneStart);
}

void AudioBGM::BGM_B1() { play(&AudioBGM::bgm_B1, true); }
void AudioBGM::BGM_B2() { play(&AudioBGM::bgm_B2, true); }

void AudioBGM::BGM_BGMStopFead() {
  if (inst) inst->_AudioManaBGM->BGMStopFead();
}

void AudioBGM::BGM_途中再生全部初期化() {
  if (inst) inst->_AudioManaBGM->途中再生全部初期化();
}

void GameAudioMana::bgmHeni(float y, float yuugata) {
  const Tune tune = y > yuugata ? Tune::Evening : Tune::Day;
  // During a reset the exchange is not reached, so tempBgmType stays None and the first call
  // afterwards starts a tune, whichever it is. A height equal to yuugata counts as day.
  if (isGameReseting || std::exchange(tempBgmType, tune) == tune) return;
  tune == Tune::Evening ? AudioBGM::BGM_B2() : AudioBGM::BGM_B1();
}

void GameAudioMana::StartGameResetAnime() {
  MainParameMana::errorCheckStr214 += 'a';
  isGameReseting = true;
  tempBgmType = Tune::None;
  AudioBGM::BGM_BGMStopFead();
  AudioSound::Sound_Game_GameReset();
  MainParameMana::errorCheckStr214 += 'b';
}

void GameAudioMana::EndGameResetAnime() {
  // Cleared before bgmHeni is let through again, so that the next tune starts from its beginning.
  AudioBGM::BGM_途中再生全部初期化();
  isGameReseting = false;
}

}  // namespace quarvel

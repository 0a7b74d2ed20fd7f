#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

struct AudioClip;
class AudioSource;
class SaveDatMediatorExt;

// The music player. Two looping sources cross-fade, and a tune can go on from where it was last stopped.
class AudioManaBGM {
 public:
  // Makes its sources under `parent`.
  AudioManaBGM(GameObject& parent, int level);

  // Cross-fades ("fead") to a tune, from its remembered position if `isTotyuKaraSaisei`. Gives the source that plays
  // it, or null when it is the current tune already.
  AudioSource* BGMStartFead(const AudioClip* startBGM, float feadTime, float dlayTime, bool loop, float volume,
                            float pitch, bool isTotyuKaraSaisei);
  void BGMStopFead();
  // Around a video: the tune goes on silently, and comes back.
  void BGMFeedOutFromOutClass(bool fast);
  void BGMFeedInFromOutClass();
  // 0 is the loudest and 3 is off.
  void SetVolume(int level);
  // Forgets all remembered positions.
  void 途中再生全部初期化() { PlayTimeDict.clear(); }

 private:
  std::array<AudioSource*, 2> sources_{};
  AudioSource* currentAs = nullptr;
  const AudioClip* CurrentBgm = nullptr;
  std::map<const AudioClip*, float> PlayTimeDict;  // seconds into each tune
  float maxVolume;                                 // of the music level
  float lastVolume = 0;                            // of the last tune started, relative to that
};

// The scene's music component. Until start-up has made its player, every call does nothing.
class AudioBGMExt : public Component {
 public:
  virtual void InstInit(SaveDatMediatorExt& mediator);
  void BGMFeedOutFromOutClass(bool fast);
  void BGMFeedInFromOutClass();
  void SetVolume(int level);

 protected:
  std::optional<AudioManaBGM> _AudioManaBGM;
};

// The game's three tunes.
class AudioBGM : public AudioBGMExt, public Instance<AudioBGM> {
 public:
  const AudioClip* bgm_Title = nullptr;
  const AudioClip* bgm_B1 = nullptr;  // day
  const AudioClip* bgm_B2 = nullptr;  // evening

  void InstInit(SaveDatMediatorExt& mediator) override;

  static void BGM_Title();
  static void BGM_B1();
  static void BGM_B2();
  static void BGM_BGMStopFead();
  static void muteForVideo() { inst->BGMFeedOutFromOutClass(true); }
  static void resumeAfterVideo() { inst->BGMFeedInFromOutClass(); }
  // The day and evening tunes will start from their beginnings.
  static void BGM_途中再生全部初期化();

 private:
  // Null when nothing new was started.
  static AudioSource* play(const AudioClip* AudioBGM::*tune, bool resume);
};

// Picks the battle's tune by the camera's height, and plays the reset jingle.
class GameAudioMana {
 public:
  // "Music change": the evening tune above the height `yuugata`, the day tune below.
  static void bgmHeni(float y, float yuugata);
  static void StartGameResetAnime();
  static void EndGameResetAnime();

 private:
  enum class Tune { None, Day, Evening };
  static inline Tune tempBgmType = Tune::None;
  static inline bool isGameReseting = false;
};

}  // namespace quarvel

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

struct AudioClip;
class AudioSource;
class SaveDatMediatorExt;

// The effect player: one-shots on a small pool of sources, thinned out so that a busy battle does not become noise.
class AudioManaSound {
 public:
  // Makes its sources under `parent`, as they are needed.
  AudioManaSound(GameObject& parent, int level);

  // The same `id` will not play again for `nextPlayTime` seconds.
  void PlayOneShot(int id, const AudioClip* clip, float pitch, float volume, float nextPlayTime);
  // 0 is the loudest and 3 is off.
  void SetVolume(int level);
  void LUPD();

 private:
  struct AudioSourceWrapper {
    AudioSource* AS;
    float pitch = 1;
    float volume = 1;  // before the level's volume
  };

  AudioSource* GetAS(float pitch, float volume);

  GameObject& parent_;
  float maxVolume;
  std::vector<AudioSourceWrapper> pool;
  std::map<int, float> nextSoundPlayTimeDict;  // seconds of cool-down left, by id
  int thisFrameSoundTimes = 0;
};

// The scene's effect component. Until start-up has made its player, every call does nothing.
class AudioSoundExt : public Component {
 public:
  virtual void InstInit(SaveDatMediatorExt& mediator);
  void SetVolume(int level);

 protected:
  std::optional<AudioManaSound> _AudioManaSound;

 private:
  void lateUpdate() override;
};

// The game's sound effects, one call each.
class AudioSound : public AudioSoundExt, public Instance<AudioSound> {
 public:
  const AudioClip* sound_System_Ok = nullptr;
  const AudioClip* sound_System_Buy = nullptr;
  const AudioClip* sound_System_BunusGet = nullptr;
  const AudioClip* _Sound_Game_Syoukan = nullptr;
  const AudioClip* _Sound_Game_TouZouka = nullptr;
  const AudioClip* _Sound_Game_GameReset = nullptr;

  void InstInit(SaveDatMediatorExt& mediator) override;

  static void Sound_System_Ok();
  static void Sound_System_Ok_Mini();
  static void Sound_System_Buy();
  static void Sound_System_BunusGet();  // a reward
  static void Sound_Game_Syoukan();     // a hero is summoned
  static void Sound_Game_TouZouka();    // the tower grows
  static void Sound_Game_GameReset();

 private:
  static void play(int id, const AudioClip* AudioSound::*clip, float pitch = 1, float volume = 1);
};

}  // namespace quarvel

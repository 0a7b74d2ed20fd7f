/*
 * Runs the music and effect players on a bare scene and judges them by the audio sources that play
 * below one parent object. The tests move time on themselves with Application::runFor and
 * Application::frame, so fades, resume positions and cooldowns fall at known moments.
 */
#include <gtest/gtest.h>

#include "app/audio/music.h"
#include "app/audio/sound_effects.h"
#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace quarvel {
namespace {

class Audio : public testing::Test {
 protected:
  std::vector<AudioSource*> playing() const {
    std::vector<AudioSource*> sources;
    for (const auto& child : parent.children()) {
      // The source is used unchecked, so each child of the parent must carry one.
      if (child->get<AudioSource>()->isPlaying()) sources.push_back(child->get<AudioSource>());
    }
    return sources;
  }

  // The one source that is left after the fades.
  AudioSource& playFor(AudioManaBGM& music, const AudioClip& tune, double seconds) {
    music.BGMStartFead(&tune, 0.3f, 0, true, 1, 1, true);
    Application::runFor(seconds);
    EXPECT_EQ(playing().size(), 1u);
    // With nothing playing, at(0) throws and ends the test.
    return *playing().at(0);
  }

  GameObject& parent = Scene::root().addChild("audio");
  const AudioClip day{"day", 100};
  const AudioClip evening{"evening", 100};
};

TEST_F(Audio, ATuneGoesOnWhereItFadedOut) {
  AudioManaBGM music(parent, 0);
  EXPECT_FLOAT_EQ(playFor(music, day, 10).volume, 0.36f);
  EXPECT_EQ(music.BGMStartFead(&day, 0.3f, 0, true, 1, 1, true), nullptr);
  EXPECT_EQ(playFor(music, evening, 5).clip, &evening);
  // Ten seconds from the first turn, about a quarter of a second while it faded out, and one
  // second now.
  EXPECT_NEAR(playFor(music, day, 1).time(), 11.26, 0.1);

  music.途中再生全部初期化();
  // Evening had already played for five seconds, so a time of 1 shows that its position was
  // forgotten.
  EXPECT_NEAR(playFor(music, evening, 1).time(), 1, 0.1);
}

TEST_F(Audio, ASwitchDuringACrossFadeLeavesOneTune) {
  AudioManaBGM music(parent, 0);
  playFor(music, day, 10);
  music.BGMStartFead(&evening, 0.3f, 0, true, 1, 1, true);
  // This stops inside the cross fade. Day then starts over at 0 instead of going on from 10.
  Application::runFor(0.1);
  EXPECT_NEAR(playFor(music, day, 1).time(), 1, 0.1);
}

TEST_F(Audio, MusicFollowsItsLevelAndYieldsToAVideo) {
  AudioManaBGM music(parent, 3);
  AudioSource& source = playFor(music, day, 1);
  EXPECT_LE(source.volume, 0);
  music.SetVolume(1);
  EXPECT_FLOAT_EQ(source.volume, 0.22f);

  music.BGMFeedOutFromOutClass(true);
  EXPECT_EQ(source.volume, 0);
  music.BGMFeedInFromOutClass();
  Application::runFor(0.3);
  EXPECT_FLOAT_EQ(source.volume, 0.22f);
}

TEST_F(Audio, EffectsAreThinnedOut) {
  AudioManaSound effects(parent, 3);
  // A pitch of its own gives each effect a source of its own.
  auto play = [&, pitch = 1.0f](int id) mutable { effects.PlayOneShot(id, &day, pitch += 0.01f, 1, 0.06f); };
  const auto nextFrame = [&] {
    Application::frame();
    effects.LUPD();
  };
  play(0);
  EXPECT_EQ(playing().size(), 0u) << "switched off";

  effects.SetVolume(1);
  for (int id = 0; id < 11; ++id) play(id);
  EXPECT_EQ(playing().size(), 10u) << "ten starts a frame";
  EXPECT_FLOAT_EQ(playing()[0]->volume, 0.3f);

  nextFrame();
  play(0);
  EXPECT_EQ(playing().size(), 10u) << "cooling down";

  // With the earlier step, four frames have passed since effect 0 started. Ten sources still
  // sound, so ten more requests reach the limit of 16, not 20.
  for (int i = 0; i < 3; ++i) nextFrame();
  for (int id = 0; id < 10; ++id) play(id);
  EXPECT_EQ(playing().size(), 16u) << "sixteen sources";
}

}  // namespace
}  // namespace quarvel

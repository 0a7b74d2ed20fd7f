#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scene.h"

namespace quarvel {
namespace {

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
  const AudioClip clip{.seconds = 2};
  AudioSource& source = Scene::root().add<AudioSource>();
  source.clip = &clip;
  source.loop = true;
  source.pitch = 2;
  source.setTime(1.5f);
  source.play();
  Application::runFor(0.5);
  EXPECT_NEAR(source.time(), 0.5f, 1e-3);

  source.stop();
  source.playOneShot(&clip);
  Application::runFor(0.9);
  EXPECT_TRUE(source.isPlaying());
  Application::runFor(0.2);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, TheMixerSumsResamplesLoopsAndClamps) {
  const AudioClip ramp, loud;
  Mixer mixer;
  mixer.tune(mixer.start(&ramp, 0, true), 0.5f, 0.5f);
  mixer.tune(mixer.start(&loud, 0, false), 3, 1);
  EXPECT_EQ(mixer.takeWantedClip(), &ramp);
  EXPECT_EQ(mixer.takeWantedClip(), &loud);
  EXPECT_EQ(mixer.takeWantedClip(), nullptr);
  mixer.supply(&ramp, {400, 400, 800, -800});
  mixer.supply(&loud, {1000, 32700});

  std::vector<int16_t> output(10);
  mixer.mix(output);
  EXPECT_THAT(output, testing::ElementsAre(1200, 32767, 300, -100, 400, -400, 300, -100, 200, 200));
}

TEST(Audio, AVoiceThatStartsInMidClipFadesIn) {
  const AudioClip steady;
  Mixer mixer;
  mixer.supply(&steady, std::vector<int16_t>(size_t{2} * Mixer::kSampleRate, 400));
  mixer.tune(mixer.start(&steady, 0.5, false), 1, 1);

  std::vector<int16_t> output(8);
  mixer.mix(output);
  EXPECT_THAT(output, testing::ElementsAre(0, 0, 100, 100, 200, 200, 300, 300));
}

// Music is decoded whole, megabytes a piece: what no voice plays any more is forgotten, and decoded again when wanted.
TEST(Audio, APieceOfMusicThatNoVoicePlaysIsForgottenAndAShortSoundKept) {
  const AudioClip music, shot;
  constexpr size_t kSecond = size_t{2} * Mixer::kSampleRate;  // Of samples, left and right.
  Mixer mixer;
  const int playing = mixer.start(&music, 0, true);
  mixer.start(&shot, 0, false);
  EXPECT_EQ(mixer.takeWantedClip(), &music);
  EXPECT_EQ(mixer.takeWantedClip(), &shot);
  mixer.supply(&music, std::vector<int16_t>(60 * kSecond, 400));
  mixer.supply(&shot, std::vector<int16_t>(kSecond / 2, 400));
  EXPECT_EQ(mixer.dropUnheardClips(), 0);  // Both are still played.

  mixer.stop(playing);
  std::vector<int16_t> output(kSecond);  // Long enough for the shot to end too.
  mixer.mix(output);
  EXPECT_EQ(mixer.dropUnheardClips(), 60 * kSecond * sizeof(int16_t));
  EXPECT_EQ(mixer.dropUnheardClips(), 0);

  mixer.start(&music, 0, true);
  mixer.start(&shot, 0, false);
  EXPECT_EQ(mixer.takeWantedClip(), &music);
  EXPECT_EQ(mixer.takeWantedClip(), nullptr);
}

}  // namespace
}  // namespace quarvel

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scene.h"
#include "engine/sdl/ogg_vorbis.h"
#include "support/temporary_folder.h"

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

// Stereo frames that all differ, so that a frame out of place shows.
std::vector<int16_t> distinctFrames(size_t frames) {
  std::vector<int16_t> samples;
  for (size_t i = 0; i < frames; ++i) {
    samples.push_back(static_cast<int16_t>(i * 37 % 20000));
    samples.push_back(static_cast<int16_t>(-static_cast<int>(i * 53 % 20000)));
  }
  return samples;
}

// Hands out its frames from a given one on, a few at a time, as a decoder does.
class FramesStream final : public SampleStream {
 public:
  FramesStream(std::vector<int16_t> samples, size_t from) : samples_(std::move(samples)), at_(2 * from) {}
  size_t read(std::span<int16_t> samples) override {
    const size_t count = std::min({samples.size(), samples_.size() - at_, size_t{2} * 300});
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(at_), count, samples.begin());
    at_ += count;
    return count / 2;
  }
  void rewind() override { at_ = 0; }
  size_t bytes() const override { return samples_.size() * sizeof(int16_t); }

 private:
  std::vector<int16_t> samples_;
  size_t at_;
};

// A long clip is decoded as it plays: it must sound as the same clip decoded whole, over buffers of any size, over
// its loop's seam, at any pitch, from any place, and to its end.
TEST(Audio, AStreamedClipSoundsAsTheSameClipDecodedWhole) {
  constexpr size_t kFrames = 5000;
  const struct {
    bool loop;
    float pitch;
    double seconds;
  } cases[] = {{true, 1, 0},     {true, 0.75f, 0.05}, {true, 1.9f, 0.1},   {false, 1, 0.08},
               {false, 1.3f, 0}, {true, 0.6f, 0.03},  {false, 0.37f, 0.01}};
  // The last two hold the window to its margin: at a pitch of 0.75 a window a frame short still sounds the same, as the
  // blend that would want the missing frame falls on a whole frame.
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << each.loop << ", pitch " << each.pitch << ", from " << each.seconds);
    const AudioClip whole{.seconds = 0};
    const AudioClip streamed{.seconds = 60};
    Mixer wholeMixer, streamMixer;
    wholeMixer.tune(wholeMixer.start(&whole, each.seconds, each.loop), 1, each.pitch);
    const int voice = streamMixer.start(&streamed, each.seconds, each.loop);
    streamMixer.tune(voice, 1, each.pitch);
    ASSERT_EQ(wholeMixer.takeWantedClip(), &whole);
    wholeMixer.supply(&whole, distinctFrames(kFrames));
    EXPECT_EQ(streamMixer.takeWantedClip(), nullptr);
    const auto wanted = streamMixer.takeWantedStream();
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->voice, voice);
    EXPECT_DOUBLE_EQ(wanted->seconds, each.seconds);
    EXPECT_FALSE(streamMixer.takeWantedStream());
    const auto from = static_cast<size_t>(each.seconds * Mixer::kSampleRate);
    streamMixer.supply(voice, std::make_unique<FramesStream>(distinctFrames(kFrames), from));

    for (const size_t frames : {1, 700, 1024, 333, 4096, 2048, 1500, 4096}) {
      std::vector<int16_t> expected(2 * frames), heard(2 * frames);
      wholeMixer.mix(expected);
      streamMixer.mix(heard);
      ASSERT_EQ(heard, expected) << frames << " frames";
    }
    // The stream is let go once its voice has ended.
    if (each.loop) streamMixer.stop(voice);
    std::vector<int16_t> rest(size_t{2} * 1024);
    streamMixer.mix(rest);
    EXPECT_EQ(streamMixer.dropUnheardClips(), kFrames * 2 * sizeof(int16_t));
  }
}

// A clip that ends with a buffer leaves nothing for the next: the voice ends there, and lets its stream go.
TEST(Audio, AStreamedClipThatEndsWithABufferEndsItsVoice) {
  for (const size_t frames : {2048, 3072, 2047, 2049}) {
    SCOPED_TRACE(testing::Message() << frames << " frames");
    const AudioClip streamed{.seconds = 60};
    Mixer mixer;
    const int voice = mixer.start(&streamed, 0, false);
    mixer.tune(voice, 1, 1);
    ASSERT_TRUE(mixer.takeWantedStream());
    mixer.supply(voice, std::make_unique<FramesStream>(distinctFrames(frames), 0));
    std::vector<int16_t> buffer(size_t{2} * 1024);
    for (int i = 0; i < 5; ++i) mixer.mix(buffer);
    EXPECT_EQ(mixer.dropUnheardClips(), frames * 2 * sizeof(int16_t));
    EXPECT_THAT(buffer, testing::Each(0));
  }
}

TEST(Audio, AVoiceWhoseStreamCannotBeOpenedEnds) {
  const AudioClip broken{.seconds = 60};
  Mixer mixer;
  const int voice = mixer.start(&broken, 0, true);
  mixer.supply(voice, nullptr);
  std::vector<int16_t> output(8);
  mixer.mix(output);
  // A new voice of the same clip wants a stream of its own.
  const int again = mixer.start(&broken, 0, true);
  const auto wanted = mixer.takeWantedStream();
  ASSERT_TRUE(wanted);
  EXPECT_EQ(wanted->voice, again);
}

// Decoded in pieces from any place on, and from its start once more, a file gives the frames that it gives whole.
TEST(Audio, AnOggVorbisFileStreamsTheFramesThatItDecodesWhole) {
  const AudioClip& clip = *AudioClip::get("music/title");
  const std::vector<int16_t> whole = decodeOggVorbis(clip.file);
  ASSERT_EQ(whole.size() % 2, 0);
  const size_t length = whole.size() / 2;
  EXPECT_NEAR(static_cast<double>(length) / clip.rate, clip.seconds, 1e-3);

  for (const double seconds : {0.0, 0.5, 41.3, clip.seconds - 0.01}) {
    SCOPED_TRACE(seconds);
    OggVorbisStream stream(clip.file, seconds);
    const auto from = static_cast<size_t>(std::llround(seconds * clip.rate));
    std::vector<int16_t> heard;
    std::vector<int16_t> piece(size_t{2} * 1500);
    while (const size_t read = stream.read(piece)) heard.insert(heard.end(), piece.begin(), piece.begin() + 2 * read);
    ASSERT_EQ(heard.size(), whole.size() - 2 * from);
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), whole.begin() + static_cast<std::ptrdiff_t>(2 * from)));
    stream.rewind();
    ASSERT_EQ(stream.read(piece), piece.size() / 2);
    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.begin()));
  }
}

// Writes `samples` as a mono Ogg Vorbis file at that rate.
void encodeMono(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.6f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state state;
  vorbis_analysis_init(&state, &info);
  vorbis_block block;
  vorbis_block_init(&state, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet headers[3];
  vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);

  std::ofstream out(file, std::ios::binary);
  ogg_page page;
  const auto write = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len)
        .write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  while (ogg_stream_flush(&stream, &page) != 0) write();
  constexpr size_t kPiece = 1024;
  for (size_t at = 0;; at += kPiece) {
    const size_t count = std::min(kPiece, samples.size() - std::min(at, samples.size()));
    if (count > 0) {
      std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, vorbis_analysis_buffer(&state, kPiece)[0]);
    }
    vorbis_analysis_wrote(&state, static_cast<int>(count));  // None ends the stream.
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) write();
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) write();
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&state);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// A mono file is heard alike on both sides, at its own rate, whether it is decoded whole or streamed in pieces.
TEST(Audio, AMonoFileIsHeardOnBothSides) {
  const TemporaryFolder folder;
  constexpr int kRate = 22050;
  constexpr size_t kFrames = 5000;
  std::vector<float> tone(kFrames);  // 441 Hz, rising from silence, so that a frame out of place shows.
  for (size_t i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    tone[i] = static_cast<float>(0.6 * std::min(1.0, 20 * t) * std::sin(2 * std::numbers::pi * 441 * t));
  }
  encodeMono(folder / "tone.ogg", tone, kRate);

  AudioClip::setFolder(folder.path());
  const AudioClip& clip = *AudioClip::get("tone");
  EXPECT_EQ(clip.rate, kRate);
  EXPECT_FLOAT_EQ(clip.seconds, static_cast<float>(kFrames) / kRate);

  const std::vector<int16_t> whole = decodeOggVorbis(clip.file);
  ASSERT_EQ(whole.size(), 2 * kFrames);
  double error = 0, power = 0;
  for (size_t i = 0; i < kFrames; ++i) {
    ASSERT_EQ(whole[2 * i], whole[2 * i + 1]) << "at frame " << i;
    const double heard = whole[2 * i] / 32768.0;
    error += (heard - tone[i]) * (heard - tone[i]);
    power += static_cast<double>(tone[i]) * tone[i];
  }
  EXPECT_LT(error, power / 1000);  // Within 30 dB of the tone: what a lossy codec leaves.

  OggVorbisStream stream(clip.file);
  std::vector<int16_t> heard;
  for (const size_t frames : {1, 333, 1024, 7, 4096}) {
    std::vector<int16_t> piece(2 * frames);
    const size_t read = stream.read(piece);
    heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * read));
  }
  EXPECT_EQ(heard, whole);
}

TEST(Audio, AFileThatIsNotOggVorbisCannotBeRead) {
  const TemporaryFolder folder;
  const auto title = AudioClip::get("music/title")->file;
  std::ifstream source(title, std::ios::binary);
  std::string start(4096, '\0');
  source.read(start.data(), static_cast<std::streamsize>(start.size()));
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"empty", ""}, {"text", "a tune\n"}, {"cut short", start}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    std::ofstream(folder / file.name, std::ios::binary) << file.bytes;
    EXPECT_THROW(decodeOggVorbis(folder / file.name), std::runtime_error);
  }
  EXPECT_THROW(OggVorbisStream(folder / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace quarvel

#include "engine/sdl/audio_device.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

#include "engine/log.h"
#include "engine/sdl/ogg_vorbis.h"

namespace quarvel {
namespace {

constexpr int kBufferFrames = 1024;

void fillBuffer(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<int16_t*>(bytes), count / sizeof(int16_t)});
}

void cannotRead(const AudioClip* clip, const std::runtime_error& error) {
  logError(fmt::format("the sound {} cannot be read: {}", clip->file.string(), error.what()));
}

void decode(const AudioClip* clip, Mixer* mixer) {
  try {
    mixer->supply(clip, decodeOggVorbis(clip->file));
  } catch (const std::runtime_error& error) {
    cannotRead(clip, error);
  }
}

void openStream(Mixer::WantedStream wanted, Mixer* mixer) {
  std::unique_ptr<SampleStream> stream;
  try {
    stream = std::make_unique<OggVorbisStream>(wanted.clip->file, wanted.seconds);
  } catch (const std::runtime_error& error) {
    cannotRead(wanted.clip, error);
  }
  mixer->supply(wanted.voice, std::move(stream));
}

// ALSA's own complaints, which it would write to standard error while SDL looks for a device, such as eight lines when
// there is no sound card.
void logAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  logInfo(fmt::format("ALSA: {}", text));
}

// Loads ALSA before SDL does, which then shares it, and gives it the log in place of standard error. Without ALSA
// there is nothing to do.
void quietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW);
  const auto setHandler = alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (setHandler) setHandler(logAlsa);
}

}  // namespace

AudioDevice::AudioDevice() {
  quietenAlsa();
  setPaused(false);
  if (!open_) logWarning(fmt::format("the game plays without sound: no sound device opens ({})", SDL_GetError()));
}

AudioDevice::~AudioDevice() { setPaused(true); }

void AudioDevice::decodeWantedClips() {
  if (!open_) return;
  // The samples were decoded, and so are held, in a decoding thread's arena, which keeps what is freed in its midst.
  if (mixer_.dropUnheardClips() > 0) malloc_trim(0);
  std::erase_if(decoding_, [](const std::future<void>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  while (const AudioClip* clip = mixer_.takeWantedClip()) {
    decoding_.push_back(std::async(std::launch::async, decode, clip, &mixer_));
  }
  while (const auto wanted = mixer_.takeWantedStream()) {
    decoding_.push_back(std::async(std::launch::async, openStream, *wanted, &mixer_));
  }
}

void AudioDevice::setPaused(bool paused) {
  if (paused != open_) return;
  if (paused) {
    decoding_.clear();  // Waits for them: they hand their samples to the mixer.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
  } else {
    open_ = Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (open_) Mix_HookMusic(fillBuffer, &mixer_);
  }
  Mixer::current = open_ ? &mixer_ : nullptr;
}

}  // namespace quarvel

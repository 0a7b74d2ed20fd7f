#include "engine/sdl/audio_device.h"

#include <SDL_mixer.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/log.h"
#include "engine/sdl/handles.h"

namespace quarvel {
namespace {

constexpr int kBufferFrames = 1024;

void fillBuffer(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<int16_t*>(bytes), count / sizeof(int16_t)});
}

void decode(const AudioClip* clip, Mixer* mixer) {
  const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(clip->file.c_str()));
  if (!chunk) return logError(fmt::format("the sound {} cannot be read: {}", clip->file.string(), SDL_GetError()));
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  mixer->supply(clip, {samples, samples + chunk->alen / sizeof(int16_t)});
}

}  // namespace

AudioDevice::AudioDevice() {
  setPaused(false);
  if (!open_) logInfo(fmt::format("no sound: {}", SDL_GetError()));
}

AudioDevice::~AudioDevice() {
  setPaused(true);
  Mix_Quit();
}

void AudioDevice::decodeWantedClips() {
  if (!open_) return;
  // The samples were decoded, and so are held, in a decoding thread's arena, which keeps what is freed in its midst.
  if (mixer_.dropUnheardClips() > 0) malloc_trim(0);
  while (const AudioClip* clip = mixer_.takeWantedClip()) {
    decoding_.push_back(std::async(std::launch::async, decode, clip, &mixer_));
  }
}

void AudioDevice::setPaused(bool paused) {
  if (paused != open_) return;
  if (paused) {
    decoding_.clear();  // Waits for them: they convert to the open device's format.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
  } else {
    Mix_Init(MIX_INIT_OGG);  // Or else the decoding threads would race to load the codec.
    open_ = Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (open_) Mix_HookMusic(fillBuffer, &mixer_);
  }
  Mixer::current = open_ ? &mixer_ : nullptr;
}

}  // namespace quarvel

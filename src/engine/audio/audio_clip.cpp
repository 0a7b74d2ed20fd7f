#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <map>

#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

struct Library {
  std::filesystem::path folder;
  std::map<std::string, AudioClip, std::less<>> clips;
};

template <class Integer>
Integer readAfter(const std::string& bytes, size_t mark, size_t offset) {
  Integer value = 0;
  if (mark != std::string::npos && mark + offset + sizeof value <= bytes.size()) {
    std::memcpy(&value, bytes.data() + mark + offset, sizeof value);
  }
  return value;
}

// Without decoding: the last Ogg page holds the number of samples, and the first Vorbis header their rate.
AudioClip clipOf(const std::filesystem::path& path) {
  std::error_code error;
  // A pipe or a device would hold the start for ever.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw FatalError(fmt::format("the sound {} is missing or no regular file", path.string()));
  }
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto samples = readAfter<int64_t>(bytes, bytes.rfind("OggS"), 6);
  const auto rate = readAfter<int32_t>(bytes, bytes.find("\1vorbis"), 12);
  if (samples <= 0 || rate <= 0) throw FatalError(fmt::format("the sound {} is missing or broken", path.string()));
  return {path, static_cast<float>(samples) / static_cast<float>(rate), rate};
}

}  // namespace

void AudioClip::setFolder(std::filesystem::path folder) { lasting<Library>().folder = std::move(folder); }

const AudioClip* AudioClip::get(std::string_view name) {
  Library& library = lasting<Library>();
  if (const auto known = library.clips.find(name); known != library.clips.end()) return &known->second;
  return &library.clips.emplace(name, clipOf(library.folder / fmt::format("{}.ogg", name))).first->second;
}

}  // namespace quarvel

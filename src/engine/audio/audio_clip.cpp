/*
 * Finds sounds by name and, at the first request, checks the file and works out its length from
 * the raw bytes. The clip then stays in one lasting library, so later requests touch no disk. A
 * folder set later affects only names not asked for yet.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

// Far more than any sound of the game's: the longest piece of music has 1 MB.
constexpr std::uintmax_t kMaxSoundBytes = 32 << 20;

// Map nodes do not move, so the pointers that get hands out stay valid as clips are added.
struct Library {
  std::filesystem::path folder;
  std::map<std::string, AudioClip, std::less<>> clips;
};

// Gives 0 when the mark is absent or the value would run past the end, which clipOf then rejects
// as broken. The bytes are copied because they may lie unaligned.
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
  const std::filesystem::file_type kind = std::filesystem::status(path, error).type();
  // Tested before the error code, which a missing file may set as well.
  if (kind == std::filesystem::file_type::not_found) {
    throw FatalError(fmt::format("the sound {} is missing", path.string()));
  }
  if (error) throw FatalError(fmt::format("the sound {} cannot be read: {}", path.string(), error.message()));
  // A pipe or a device would hold the start for ever.
  if (kind != std::filesystem::file_type::regular) {
    throw FatalError(fmt::format("the sound {} is not a regular file", path.string()));
  }
  // It is read whole.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw FatalError(fmt::format("the sound {} cannot be read: {}", path.string(), error.message()));
  // Checked before the buffer is allocated.
  if (size > kMaxSoundBytes) {
    throw FatalError(fmt::format("the sound {} is {} bytes, more than the {} that a sound may have", path.string(),
                                 size, kMaxSoundBytes));
  }
  std::ifstream file(path, std::ios::binary);
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw FatalError(fmt::format("the sound {} cannot be read: {}", path.string(), std::strerror(errno)));
  }
  // The sample count follows the 4-byte mark, a version byte and a flag byte, hence 6. The rate
  // follows the 7-byte mark, a 4-byte version and a channel byte, hence 12. With 441000 samples at
  // 44100 the clip lasts 10 s.
  const auto samples = readAfter<int64_t>(bytes, bytes.rfind("OggS"), 6);
  const auto rate = readAfter<int32_t>(bytes, bytes.find("\1vorbis"), 12);
  if (samples <= 0 || rate <= 0) throw FatalError(fmt::format("the sound {} is broken", path.string()));
  return {path, static_cast<float>(samples) / static_cast<float>(rate), rate};
}

}  // namespace

void AudioClip::setFolder(std::filesystem::path folder) { lasting<Library>().folder = std::move(folder); }

const AudioClip* AudioClip::get(std::string_view name) {
  Library& library = lasting<Library>();
  if (const auto known = library.clips.find(name); known != library.clips.end()) return &known->second;
  // If clipOf throws, nothing has been stored, and the next request tries the file again.
  return &library.clips.emplace(name, clipOf(library.folder / fmt::format("{}.ogg", name))).first->second;
}

}  // namespace quarvel

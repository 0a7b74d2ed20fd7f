/*
 * Decodes Ogg Vorbis out of memory. The constructor loads the whole file, and the decoder then
 * reads it through readBytes, seek and tell, which share the position at_. Sound comes out as
 * frames of two samples, left and right, and decodeOggVorbis runs such a stream to its end to get
 * a sound whole.
 */
#include "engine/sdl/ogg_vorbis.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quarvel {
namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int kSampleBytes = sizeof(int16_t);
constexpr int kSigned = 1;

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // The iterators bypass the stream's state flags, so this sees what opening left: a failed open
  // sets the fail bit without the end bit.
  if (!stream.good() && !stream.eof()) throw std::runtime_error("it cannot be opened");
  return bytes;
}

}  // namespace

OggVorbisStream::OggVorbisStream(const std::filesystem::path& file, double seconds) : bytes_(contentsOf(file)) {
  // The decoder keeps `this` as its data source, so the object must stay where it is. There is no
  // close callback, as the bytes belong to the object.
  const ov_callbacks callbacks{readBytes, seek, nullptr, tell};
  if (const int code = ov_open_callbacks(this, &file_, nullptr, 0, callbacks); code != 0) {
    throw std::runtime_error(fmt::format("it is not Ogg Vorbis (error {})", code));
  }
  // A constructor that throws runs no destructor, so the opened decoder has to be cleared before
  // the error leaves.
  const auto refuse = [this](const std::string& reason) {
    ov_clear(&file_);
    return std::runtime_error(reason);
  };
  const vorbis_info* info = ov_info(&file_, -1);
  channels_ = info ? info->channels : 0;
  if (channels_ != 1 && channels_ != 2)
    throw refuse(fmt::format("it has {} channels, where 1 or 2 are played", channels_));
  const ogg_int64_t length = ov_pcm_total(&file_, -1);
  if (length <= 0) throw refuse("it holds no sound");
  // At 44,100 Hz, 1.5 s is frame 66,150. A time past the end becomes the end, where the first read
  // gives 0.
  const auto frame = std::clamp<ogg_int64_t>(std::llround(seconds * info->rate), 0, length);
  if (frame > 0 && ov_pcm_seek(&file_, frame) != 0) {
    throw refuse(fmt::format("it cannot be played from {:.2f} s on", seconds));
  }
}

OggVorbisStream::~OggVorbisStream() { ov_clear(&file_); }

size_t OggVorbisStream::read(std::span<int16_t> samples) {
  // A mono file is decoded into the first half, then spread over both sides from the end back.
  const size_t wanted = samples.size() / 2 * static_cast<size_t>(channels_);
  size_t filled = 0;
  // One ov_read may give far less than it was asked for, so it is repeated until the span is full
  // or the sound ends.
  while (filled < wanted) {
    int section = 0;
    const long read =
        ov_read(&file_, reinterpret_cast<char*>(samples.data() + filled),
                static_cast<int>((wanted - filled) * kSampleBytes), kBigEndian, kSampleBytes, kSigned, &section);
    if (read == OV_HOLE) continue;  // A gap in the data: what follows still plays.
    // A chained file whose later part has other channels ends there.
    const vorbis_info* info = ov_info(&file_, section);
    if (read <= 0 || !info || info->channels != channels_) break;
    filled += static_cast<size_t>(read) / kSampleBytes;
  }
  const size_t frames = filled / static_cast<size_t>(channels_);
  if (channels_ == 1) {
    // Going forwards, frame 0 would overwrite sample 1 before it was read. With three frames,
    // sample 2 goes to 4 and 5, then 1 to 2 and 3, then 0 to 0 and 1.
    for (size_t i = frames; i-- > 0;) samples[2 * i] = samples[2 * i + 1] = samples[i];
  }
  return frames;
}

void OggVorbisStream::rewind() { ov_pcm_seek(&file_, 0); }

size_t OggVorbisStream::length() { return static_cast<size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0)); }

// Works as fread does: it copies no more than is left, and returns the number of whole items, 0 at
// the end.
size_t OggVorbisStream::readBytes(void* into, size_t size, size_t count, void* stream) {
  auto& self = *static_cast<OggVorbisStream*>(stream);
  const size_t bytes = std::min(size * count, self.bytes_.size() - self.at_);
  std::memcpy(into, self.bytes_.data() + self.at_, bytes);
  self.at_ += bytes;
  return size == 0 ? 0 : bytes / size;
}

int OggVorbisStream::seek(void* stream, ogg_int64_t offset, int whence) {
  auto& self = *static_cast<OggVorbisStream*>(stream);
  const auto from = whence == SEEK_SET   ? 0
                    : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.at_)
                                         : static_cast<ogg_int64_t>(self.bytes_.size());
  const ogg_int64_t to = from + offset;
  // The end itself is allowed. A refused seek leaves at_ alone, so at_ never passes the size and
  // the subtraction in readBytes cannot wrap.
  if (to < 0 || to > static_cast<ogg_int64_t>(self.bytes_.size())) return -1;
  self.at_ = static_cast<size_t>(to);
  return 0;
}

long OggVorbisStream::tell(void* stream) { return static_cast<long>(static_cast<OggVorbisStream*>(stream)->at_); }

std::vector<int16_t> decodeOggVorbis(const std::filesystem::path& file) {
  OggVorbisStream stream(file);
  std::vector<int16_t> samples(2 * stream.length());
  size_t frames = 0;
  while (frames < samples.size() / 2) {
    const size_t read = stream.read(std::span(samples).subspan(2 * frames));
    if (read == 0) break;
    frames += read;
  }
  // Fewer frames than announced may have come, as when read stops at a part with other channels.
  // The unused zeros are cut off.
  samples.resize(2 * frames);
  return samples;
}

}  // namespace quarvel

#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace quarvel {

// An Ogg Vorbis file held in memory as it is, and decoded as it is played: 16-bit stereo at the file's own rate, a
// mono file heard on both sides. Throws std::runtime_error when the file cannot be read.
class OggVorbisStream final : public SampleStream {
 public:
  // Decoding begins `seconds` in.
  explicit OggVorbisStream(const std::filesystem::path& file, double seconds = 0);
  ~OggVorbisStream() override;
  OggVorbisStream(const OggVorbisStream&) = delete;
  OggVorbisStream& operator=(const OggVorbisStream&) = delete;

  size_t read(std::span<int16_t> samples) override;
  void rewind() override;
  // The file's bytes; the decoder's own state comes on top.
  size_t bytes() const override { return bytes_.size(); }

  // Of the whole file, in frames.
  size_t length();

 private:
  static size_t readBytes(void* into, size_t size, size_t count, void* stream);
  static int seek(void* stream, ogg_int64_t offset, int whence);
  static long tell(void* stream);

  std::string bytes_;
  size_t at_ = 0;
  OggVorbis_File file_{};
  int channels_ = 0;
};

// A short sound decoded whole, straight into the samples that it gives.
std::vector<int16_t> decodeOggVorbis(const std::filesystem::path& file);

}  // namespace quarvel

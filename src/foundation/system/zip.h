#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/bytes.h"

namespace quarvel {

// zlib streams and ZIP archives. Every failure throws a std::runtime_error.
struct QoZip {
  static Bytes Compress_zlib(ByteView raw, int compressionLevel);
  static Bytes Decompress_zlib(ByteView buffer);

  // Packs the files under `sourceDir`, except the archive itself, those with a listed extension (".png", in any case)
  // and those of `limitByte` bytes or more. A missing folder writes nothing.
  static void CompressDirectoryToZip(const std::filesystem::path& sourceDir, const std::filesystem::path& zipPath,
                                     int compressionLevel, const std::vector<std::string>& excludeExtensions,
                                     std::int64_t limitByte);
};

}  // namespace quarvel

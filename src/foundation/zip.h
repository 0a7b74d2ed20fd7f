#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quarvel {

// zlib streams and ZIP archives. Every failure throws a std::runtime_error.
struct QoZip {
  // Far above any real save; it stops a damaged or hostile stream from filling the memory.
  static constexpr std::size_t kMaxInflatedSize = 64 << 20;

  static std::vector<std::uint8_t> Compress_zlib(std::span<const std::uint8_t> raw, int compressionLevel);
  static std::vector<std::uint8_t> Decompress_zlib(std::span<const std::uint8_t> buffer,
                                                   std::size_t maxSize = kMaxInflatedSize);

  // Packs the files under `sourceDir`, except the archive itself, those with a listed extension (".png", in any case)
  // and those of `limitByte` bytes or more. A missing folder writes nothing.
  static void CompressDirectoryToZip(const std::filesystem::path& sourceDir, const std::filesystem::path& zipPath,
                                     int compressionLevel, const std::vector<std::string>& excludeExtensions,
                                     std::int64_t limitByte);
};

}  // namespace quarvel

/*
 * Wraps zlib compression and packs a folder into a ZIP archive with libzip. Packing first collects
 * the wanted files, then opens the archive, registers the entries and closes it. libzip reads the
 * entries and writes the archive only at the close, so the files must stay in place until then. An
 * archive that fails before that is discarded by its owning pointer.
 */
#include "foundation/system/zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "platform/data/compression.h"
#include "platform/storage/files.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Goes byte by byte. The cast matters where `char` is signed: `tolower` is undefined for negative
// values other than EOF.
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The message comes out of the archive, so this must run while the archive is still open.
[[noreturn]] void fail(const Archive& archive, const fs::path& path) {
  throw std::runtime_error(fmt::format("{}: {}", path.string(), zip_strerror(archive.get())));
}

void addEntry(const Archive& archive, const fs::path& file, const std::string& name, int level) {
  // Start 0 and length -1 take the whole file.
  zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
  if (!source) fail(archive, file);
  const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive owns the source only once the entry has been added. Until then it must be freed
    // here.
    zip_source_free(source);
    fail(archive, file);
  }
  if (zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, level) != 0) fail(archive, file);
}

// libzip writes no file for an archive without entries, but callers go on to read it.
void writeEmptyArchive(const fs::path& path) {
  constexpr std::array<char, 22> kEndRecord{'P', 'K', 5, 6};
  std::ofstream file(path, std::ios::binary);
  // The flush brings a failure of the buffered write to light here, not unseen in the destructor.
  if (!file.write(kEndRecord.data(), kEndRecord.size()).flush()) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace

Bytes QoZip::Compress_zlib(ByteView raw, int compressionLevel) { return platform::zlibCompress(raw, compressionLevel); }

Bytes QoZip::Decompress_zlib(ByteView buffer) {
  auto raw = platform::zlibInflate(buffer);
  if (!raw) throw std::runtime_error("the compressed data is damaged or too large");
  return std::move(*raw);
}

void QoZip::CompressDirectoryToZip(const fs::path& sourceDir, const fs::path& zipPath, int compressionLevel,
                                   const std::vector<std::string>& excludeExtensions, std::int64_t limitByte) {
  if (!fs::is_directory(sourceDir)) return;

  // The archive may not exist yet, which `canonical` would not accept.
  const fs::path ownPath = fs::weakly_canonical(zipPath);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
    if (entry.is_symlink()) continue;  // It could lead to any file of the player's.
    // `cmp_greater_equal` compares the signed limit by value, so a negative limit leaves out every
    // file.
    if (!entry.is_regular_file() || std::cmp_greater_equal(entry.file_size(), limitByte)) continue;
    const std::string extension = lowerCase(entry.path().extension().string());
    const std::string name = lowerCase(entry.path().filename().string());
    // A name such as ".nomedia" is all extension.
    const auto matches = [&](const std::string& e) { return lowerCase(e) == (extension.empty() ? name : extension); };
    if (std::ranges::any_of(excludeExtensions, matches) || fs::canonical(entry.path()) == ownPath) continue;
    files.push_back(entry.path());
  }
  platform::refuseOddFile(zipPath);  // Neither way of writing it would pass a pipe.
  if (files.empty()) return writeEmptyArchive(zipPath);

  Archive archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) throw std::runtime_error(zipPath.string() + ": cannot be created");
  // Directory iteration has no fixed order. Sorting gives the same folder the same order of
  // entries.
  std::ranges::sort(files);
  for (const auto& file : files) {
    // Entry names are relative with forward slashes: "src/a/b.txt" under "src" becomes "a/b.txt".
    addEntry(archive, file, file.lexically_relative(sourceDir).generic_string(), compressionLevel);
  }
  // A failed close leaves the archive open, so its message can still be read and the pointer still
  // discards it.
  if (zip_close(archive.get()) != 0) fail(archive, zipPath);
  std::ignore = archive.release();  // closing has freed it
}

}  // namespace quarvel

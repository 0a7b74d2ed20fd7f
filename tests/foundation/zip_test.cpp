/*
 * Checks the zlib functions on a round trip and a shortened stream, and the directory archiver on
 * real files in a temporary folder. Each archive is read back with libzip, so the result is judged
 * by another reader. The archiver runs on the same folder twice, and the second run meets the
 * archive of the first.
 */
#include "foundation/system/zip.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "platform/storage/files.h"
#include "support/temporary_folder.h"

namespace quarvel {
namespace {

std::map<std::string, std::string> unpack(const std::filesystem::path& path) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
  if (!archive) throw std::runtime_error("not an archive");
  std::map<std::string, std::string> entries;
  for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    // Reads at most 100 bytes, enough for the four-byte entries here; the buffer is then cut to
    // the count that zip_fread returns.
    std::string content(100, '\0');
    zip_file_t* file = zip_fopen_index(archive.get(), i, 0);
    content.resize(zip_fread(file, content.data(), content.size()));
    zip_fclose(file);
    entries[zip_get_name(archive.get(), i, ZIP_FL_ENC_STRICT)] = content;
  }
  return entries;
}

TEST(Zip, ACutOffStreamIsRefused) {
  const Bytes raw(5000, 'x');
  Bytes packed = QoZip::Compress_zlib(raw, 5);
  EXPECT_EQ(QoZip::Decompress_zlib(packed), raw);
  packed.pop_back();
  EXPECT_THROW(QoZip::Decompress_zlib(packed), std::runtime_error);
}

TEST(Zip, AnArchiveLeavesOutItselfPicturesAndLargeFiles) {
  const TemporaryFolder folder;
  for (const char* name : {"a.txt", "sub/記録", "img/b.PNG", ".nomedia", "out.zip"}) {
    platform::replaceFile(folder / name, asBytes("text"));
  }
  // Exactly the limit of 50 passed below, so a file that reaches the limit is already left out.
  platform::replaceFile(folder / "c.dat", Bytes(50));

  QoZip::CompressDirectoryToZip(folder.path(), folder / "out.zip", 8, {".png", ".nomedia"}, 50);
  EXPECT_THAT(unpack(folder / "out.zip"),
              testing::ElementsAre(testing::Pair("a.txt", "text"), testing::Pair("sub/記録", "text")));

  // With a limit of 1 even four-byte files are too large. Since unpack throws when nothing can be
  // opened, a readable archive without entries must have replaced the earlier one.
  QoZip::CompressDirectoryToZip(folder.path(), folder / "out.zip", 8, {}, 1);
  EXPECT_TRUE(unpack(folder / "out.zip").empty());

  QoZip::CompressDirectoryToZip(folder / "missing", folder / "none.zip", 8, {}, 50);
  EXPECT_FALSE(platform::fileExists(folder / "none.zip"));
}

}  // namespace
}  // namespace quarvel

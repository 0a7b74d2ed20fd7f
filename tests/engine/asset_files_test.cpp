// A picture or a sound that cannot serve is refused at once, with the reason: never read whole when it is far too
// large, and never called missing when it is there but cannot be read.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "support/temporary_folder.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeBytes = std::uintmax_t{3} << 30;  // Sparse: it takes no room on the disk.
constexpr uid_t kNobody = 65534;

struct Kind {
  const char* name;
  const char* extension;
  std::function<void(const fs::path& folder)> load;  // Loads "asset" from the folder.
};

const Kind kKinds[] = {
    {"picture", ".svg",
     [](const fs::path& folder) {
       Sprite::setFolder(folder);
       Sprite::get("asset");
     }},
    {"sound", ".ogg",
     [](const fs::path& folder) {
       AudioClip::setFolder(folder);
       AudioClip::get("asset");
     }},
};

// What the refusal says, or nothing when the load passed.
std::string refusal(const Kind& kind, const fs::path& folder) {
  try {
    kind.load(folder);
  } catch (const FatalError& failure) {
    return failure.what();
  }
  return {};
}

TEST(AssetFiles, AFarTooLargeFileIsRefusedBeforeItIsRead) {
  // A file that begins as it should is refused all the same: it would be read whole when it is drawn or played.
  for (const char* start : {"", "<svg width=\"1\" height=\"1\">"}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(fmt::format("{} that begins with \"{}\"", kind.name, start));
      const TemporaryFolder folder;
      const fs::path file = folder / fmt::format("asset{}", kind.extension);
      std::ofstream(file) << start;
      fs::resize_file(file, kHugeBytes);
      const auto begun = std::chrono::steady_clock::now();
      EXPECT_THAT(refusal(kind, folder.path()), testing::HasSubstr("is 3221225472 bytes, more than the"));
      EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    }
  }
}

// In a child process that is not root, for whom the permissions hold.
TEST(AssetFiles, AFileThatCannotBeReadIsNotCalledMissing) {
  const struct {
    const char* name;
    mode_t file, folder;
  } cases[] = {{"no read permission", 0200, 0755}, {"a folder that cannot be looked into", 0644, 0}};
  for (const Kind& kind : kKinds) {
    for (const auto& each : cases) {
      SCOPED_TRACE(fmt::format("{}: {}", kind.name, each.name));
      const TemporaryFolder home;
      const fs::path folder = home / "art";
      fs::create_directory(folder);
      const fs::path file = folder / fmt::format("asset{}", kind.extension);
      std::ofstream(file) << "<svg width=\"1\" height=\"1\">";
      ::chmod(home.path().c_str(), 0755);
      ::chmod(file.c_str(), each.file);
      ::chmod(folder.c_str(), each.folder);
      EXPECT_EXIT(
          {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(2);
            std::fputs(refusal(kind, folder).c_str(), stderr);
            std::_Exit(0);
          },
          testing::ExitedWithCode(0), "cannot be read: Permission denied");
      ::chmod(folder.c_str(), 0755);
    }
  }
}

}  // namespace
}  // namespace quarvel

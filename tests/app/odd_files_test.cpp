// A pipe where the game or a stand-in keeps a file is refused, never waited on: the game plays on without it, or
// stops with a message.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temporary_folder.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Far longer than the play takes; a run that reaches it waits on the pipe.
constexpr int kTimeLimitSeconds = 60;
constexpr int kTimedOut = 124;  // the exit status of `timeout`

// Plays some and, on the report page, sends a report, which the web stand-in keeps in its database.
constexpr const char* kPlay = "start\\nautoplay 20\\n";
constexpr const char* kReport =
    "start\\npress options\\npress options.report\\npress report.text\\ntype Hello\\npress report.send\\nwait 5\\n";

TEST(OddFiles, APipeInPlaceOfAFileHoldsNothingUp) {
  // `again`: the home has been played in before, so that SQLite finds a database beside its journal.
  const struct {
    const char* file;
    bool playsOn;
    bool again = false;
    const char* script = kPlay;
  } cases[] = {
      {"services/analytics.log", true},
      {"services/consent.txt", true},
      {"services/web.sqlite", true},
      {"services/backend.sqlite", true},
      {"services/saved_games.sqlite", true},
      {"settings.toml", false},
      {"services/backend.sqlite-journal", true, true},
      {"services/backend.sqlite-wal", true, true},
      {"services/backend.sqlite-shm", true, true},
      {"services/web.sqlite-journal", true, true, kReport},
      {"services/web.sqlite-wal", true, true, kReport},
      {"services/web.sqlite-shm", true, true, kReport},
  };
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  for (const auto& [file, playsOn, again, script] : cases) {
    SCOPED_TRACE(file);
    const TemporaryFolder home;
    const std::string command = fmt::format("printf '{}' | timeout {} {} --home {} - >/dev/null 2>&1", script,
                                            kTimeLimitSeconds, drive.string(), home.path().string());
    if (again) {
      ASSERT_EQ(std::system(command.c_str()), 0);
    }
    fs::create_directories((home / file).parent_path());
    ASSERT_EQ(::mkfifo((home / file).c_str(), 0600), 0);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), kTimedOut) << "the game waited on the pipe";
    if (playsOn) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(fs::symlink_status(home / file).type(), fs::file_type::fifo) << "the pipe was replaced";
  }
}

// Fontconfig reads the fonts of a folder whose cache is out of date, and the game opens the one that it chose: a pipe
// in place of the font would hold either for ever.
TEST(OddFiles, APipeInAFontFolderStopsTheStartWithAMessage) {
  const fs::path font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  for (const bool cacheIsCurrent : {false, true}) {
    SCOPED_TRACE(cacheIsCurrent ? "the cache lists the font" : "the folder is read again");
    const TemporaryFolder home;
    fs::create_directories(home / "fonts");
    fs::create_directories(home / "cache");
    for (const char* face : {"Regular", "Bold"}) {
      const fs::path file = fmt::format("/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc", face);
      fs::create_symlink(file, home / "fonts" / file.filename());
    }
    std::ofstream(home / "fonts.conf") << fmt::format(
        "<?xml version=\"1.0\"?><fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>",
        (home / "fonts").string(), (home / "cache").string());
    const std::string command =
        fmt::format("printf 'start\\nui\\n' | FONTCONFIG_FILE={} timeout {} {} --home {} - 2>&1 >/dev/null",
                    (home / "fonts.conf").string(), kTimeLimitSeconds, drive.string(), (home / "game").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << "the fonts are found and the cache written";

    const fs::file_time_type changed = fs::last_write_time(home / "fonts");
    fs::remove(home / "fonts" / font.filename());
    ASSERT_EQ(::mkfifo((home / "fonts" / font.filename()).c_str(), 0600), 0);
    if (cacheIsCurrent) fs::last_write_time(home / "fonts", changed);
    std::FILE* const game = ::popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string said(4096, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), game));
    const int status = ::pclose(game);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the game waited on the pipe";
    EXPECT_THAT(said, testing::HasSubstr(fmt::format("{} is in a font folder but is not a regular file",
                                                     (home / "fonts" / font.filename()).string())));
  }
}

}  // namespace
}  // namespace quarvel

// A pipe where the game or a stand-in keeps a file is refused, never waited on: the game plays on without it, or
// stops with a message.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
}  // namespace quarvel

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

TEST(OddFiles, APipeInPlaceOfAFileHoldsNothingUp) {
  const struct {
    const char* file;
    bool playsOn;
  } cases[] = {
      {"services/analytics.log", true},  {"services/consent.txt", true},        {"services/web.sqlite", true},
      {"services/backend.sqlite", true}, {"services/saved_games.sqlite", true}, {"settings.toml", false},
  };
  const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "quarvel-drive";
  for (const auto& [file, playsOn] : cases) {
    SCOPED_TRACE(file);
    const TemporaryFolder home;
    fs::create_directories((home / file).parent_path());
    ASSERT_EQ(::mkfifo((home / file).c_str(), 0600), 0);
    const std::string command =
        fmt::format("printf 'start\\nautoplay 20\\n' | timeout {} {} --home {} - >/dev/null 2>&1", kTimeLimitSeconds,
                    drive.string(), home.path().string());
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

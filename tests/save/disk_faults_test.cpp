// The real game on a failing disk: a launch, a minute of play and a quit, with the Nth file call of one kind failing,
// for every N, once or from then on, as an I/O error or a full disk. Afterwards a clean launch must find the old save
// or a newer one, whole, and where the newest progress is not there the game must have told the player.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>

#include "played_home.h"

namespace quarvel {
namespace {

using nlohmann::json;

constexpr const char* kKinds[] = {"open", "read", "write", "fsync", "rename", "unlink"};
// A look at the start, where a refusal shows, then the play, and what the quit said.
constexpr const char* kPlay = "wait 3\nstate\nstart\nautoplay 60\nstate\nquit\nstate\n";

struct Counts {
  long calls[7];
  long failed;
};

// What the run counted, read from the file that the injector shares between the driver's processes.
Counts countsIn(const fs::path& file) {
  Counts counts{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&counts), sizeof counts);
  return counts;
}

std::map<std::string, std::string> injection(const fs::path& home, const fs::path& counts) {
  std::ofstream(counts).flush();
  return {{"FAULTS_ROOT", home}, {"FAULTS_SKIP", home / "services"}, {"FAULTS_STATE", counts}};
}

// The message names what went wrong: a full disk is only called full when it is.
void expectToldOf(const std::string& message, int error) {
  if (message.find("could not be read") != std::string::npos) return;
  EXPECT_THAT(message, testing::HasSubstr(error == ENOSPC ? "not enough free storage" : "reported an error"));
}

class DiskFaultTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    original_ = new TemporaryFolder;
    makeOldHome(*original_ / "home");
    copyHome(*original_ / "home", *original_ / "look");
    before_ = new json(launch(*original_ / "look").states.at(0));
  }
  static void TearDownTestSuite() {
    delete before_;
    delete original_;
  }

  // Nothing that the player had before the run is gone, and nothing was found damaged.
  static void expectNothingLost(const json& loaded, const fs::path& home) {
    EXPECT_GE(loaded.at("play_seconds"), before_->at("play_seconds"));
    EXPECT_GE(loaded.at("best_floor_ever"), before_->at("best_floor_ever"));
    EXPECT_EQ(loaded.at("storage_message"), "");
    EXPECT_FALSE(fs::exists(home / "unreadable")) << "a file was set aside";
  }

  static inline TemporaryFolder* original_ = nullptr;
  static inline json* before_ = nullptr;
};

TEST_P(DiskFaultTest, EveryFailingCallLeavesAWholeSaveAndIsToldOf) {
  const int kind = GetParam();
  const TemporaryFolder work;
  const fs::path home = work / "home";
  copyHome(*original_ / "home", home);
  auto env = injection(home, work / "counts");
  ASSERT_EQ(play(home, kPlay, env).status, 0);
  const long calls = countsIn(work / "counts").calls[kind];
  if (std::string_view(kKinds[kind]) != "unlink") {
    ASSERT_GT(calls, 0);
  }

  int runs = 0, stopped = 0, behind = 0;
  for (long at = 1; at <= calls; ++at) {
    for (const char* forever : {"0", "1"}) {
      for (const int error : {EIO, ENOSPC}) {
        SCOPED_TRACE(fmt::format("{} {} {} errno {}", kKinds[kind], at, *forever == '1' ? "on" : "once", error));
        copyHome(*original_ / "home", home);
        env = injection(home, work / "counts");
        env.insert({{"FAULTS_CALL", kKinds[kind]},
                    {"FAULTS_AT", std::to_string(at)},
                    {"FAULTS_FOREVER", forever},
                    {"FAULTS_ERRNO", std::to_string(error)}});
        const Played faulty = play(home, kPlay, env);
        ++runs;
        ASSERT_NE(faulty.status, -1) << "the game crashed\n" << faulty.errors;
        ASSERT_EQ(countsIn(work / "counts").failed > 0, true);

        const Played after = launch(home);
        ASSERT_EQ(after.status, 0) << after.errors;
        const json& loaded = after.states.at(0);
        expectNothingLost(loaded, home);
        if (faulty.status == 0) {
          const json& end = faulty.states.at(1);
          if (loaded.at("play_seconds") < end.at("play_seconds")) {
            ++behind;
            EXPECT_NE(faulty.states.at(2).at("storage_message"), "")
                << "the newest progress was not saved, and nothing said so";
            expectToldOf(faulty.states.at(2).at("storage_message"), error);
          }
        } else {
          // The start was refused, or a message stopped it: in the window, or before it on standard error.
          ++stopped;
          const bool shown =
              !faulty.states.empty() && !faulty.states.at(0).at("storage_message").get<std::string>().empty();
          EXPECT_TRUE(shown || !faulty.errors.empty());
          if (shown) expectToldOf(faulty.states.at(0).at("storage_message"), error);
        }
      }
    }
  }
  std::cout << fmt::format("{}: {} calls, {} faulty runs, {} stopped at the start, {} whose end was not saved\n",
                           kKinds[kind], calls, runs, stopped, behind);
}

INSTANTIATE_TEST_SUITE_P(Calls, DiskFaultTest, testing::Range(0, 6),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kKinds[info.param]); });

}  // namespace
}  // namespace quarvel

// The real game on a failing disk: a launch, a minute of play and a quit, with the Nth file call of one kind failing,
// for every N, once or from then on, as an I/O error, a full disk or a refusal. Afterwards a clean launch must find the
// old save or a newer one, whole, and where the newest progress is not there the game must have told the player. The
// play starts on an old home, and on one whose main file is damaged or whose spare copy cannot be read: the game must
// say at the start what it goes on from, and whatever it could not use must still be there afterwards.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>

#include "played_home.h"

namespace quarvel {
namespace {

using nlohmann::json;

constexpr const char* kKinds[] = {"open", "read", "write", "fsync", "rename", "unlink", "mkdir"};
constexpr int kErrors[] = {EIO, ENOSPC, EACCES};

// The homes that the play starts on: an old one with a stale temporary file; the same, played once more so that it
// has a spare copy, with a damaged main file; and that with a pipe for its spare copy, which the system cannot read.
enum class HomeKind { Old, DamagedMain, UnreadableSpare };
constexpr const char* kHomeNames[] = {"Old", "DamagedMain", "UnreadableSpare"};
constexpr const char* kDamaged = "the bytes of a damaged save";

// A look at the start, where a refusal or a notice shows, then the play, and what the quit said. A notice is closed
// before the play.
std::string playOn(HomeKind home) {
  return std::string("wait 3\nui\nstate\n") + (home == HomeKind::Old ? "" : "press storage.close\n") +
         "start\nautoplay 60\nstate\nquit\nstate\n";
}

struct Counts {
  long calls[std::size(kKinds)];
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

// The message names what went wrong: a full disk is only called full, and a refusal only called one, when it is.
void expectToldOf(const std::string& message, int error) {
  if (message.find("could not be read") != std::string::npos) return;
  const char* expected = error == ENOSPC   ? "not enough free storage"
                         : error == EACCES ? "was denied"
                                           : "reported an error";
  EXPECT_THAT(message, testing::HasSubstr(expected));
}

// The visible texts of a `ui` line, joined.
std::string shownIn(const json& ui) {
  std::string shown;
  for (const json& text : ui.at("texts")) shown += text.at("text").get<std::string>() + "\n";
  return shown;
}

// Whether some file in the folder, or under one of these names in it, is `kept`.
bool holds(const fs::path& folder, const std::function<bool(const fs::path&)>& kept) {
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (kept(entry.path())) return true;
  }
  return false;
}

class DiskFaultTest : public testing::TestWithParam<std::tuple<HomeKind, int>> {
 protected:
  static void SetUpTestSuite() {
    original_ = new TemporaryFolder;
    makeOldHome(*original_ / "old");
    copyHome(*original_ / "old", *original_ / "played twice");
    launch(*original_ / "played twice");
  }
  static void TearDownTestSuite() { delete original_; }

  void SetUp() override {
    const fs::path home = original();
    if (homeKind() != HomeKind::Old) {
      copyHome(*original_ / "played twice", home);
      if (homeKind() == HomeKind::DamagedMain) std::ofstream(home / "data/v9387") << kDamaged;
      if (homeKind() == HomeKind::UnreadableSpare) {
        fs::remove(home / "data/v3897");
        ASSERT_EQ(::mkfifo((home / "data/v3897").c_str(), 0600), 0);
      }
    }
    copyHome(home, *original_ / "look");
    before_ = launch(*original_ / "look").states.at(0);
  }

  static HomeKind homeKind() { return std::get<0>(GetParam()); }
  static fs::path original() {
    return homeKind() == HomeKind::Old ? *original_ / "old" : *original_ / kHomeNames[int(homeKind())];
  }

  // Nothing that the player had before the run is gone, whatever could not be used is kept, and a file found
  // unusable by a clean launch is only one that the faulty run could not move yet.
  void expectNothingLost(const Played& after, const fs::path& home) const {
    const json& loaded = after.states.at(1);
    EXPECT_GE(loaded.at("play_seconds"), before_.at("play_seconds"));
    EXPECT_GE(loaded.at("best_floor_ever"), before_.at("best_floor_ever"));
    const std::string message = loaded.at("storage_message");
    switch (homeKind()) {
      case HomeKind::Old:
        EXPECT_EQ(message, "");
        EXPECT_FALSE(fs::exists(home / "unreadable")) << "a file was set aside";
        break;
      case HomeKind::DamagedMain: {
        if (!message.empty()) {
          EXPECT_THAT(message, testing::HasSubstr("A damaged save file was found"));
        }
        const auto damaged = [](const fs::path& file) { return platform::readTextFile(file) == kDamaged; };
        EXPECT_TRUE(holds(home / "unreadable", damaged) || damaged(home / "data/v9387")) << "the damaged file is gone";
        break;
      }
      case HomeKind::UnreadableSpare: {
        if (!message.empty()) {
          EXPECT_THAT(message, testing::HasSubstr("spare copy of the saved game could not"));
        }
        const auto pipe = [](const fs::path& file) {
          return fs::symlink_status(file).type() == fs::file_type::fifo &&
                 file.filename().string().starts_with("v3897");
        };
        EXPECT_TRUE(holds(home / "unreadable", pipe) || holds(home / "data", pipe)) << "the spare copy is gone";
        break;
      }
    }
  }

  // What a start that was not refused must have said of the file that it could not use.
  void expectToldAtTheStart(const std::string& shown) const {
    if (shown.find("could not be read") != std::string::npos && shown.find("Nothing has been changed") != shown.npos) {
      return;  // refused
    }
    if (homeKind() == HomeKind::DamagedMain) {
      EXPECT_THAT(shown, testing::HasSubstr("the game goes on from the last good save"));
    } else if (homeKind() == HomeKind::UnreadableSpare) {
      EXPECT_THAT(shown, testing::HasSubstr("The game goes on from the saved game itself"));
    }
  }

  static inline TemporaryFolder* original_ = nullptr;
  json before_;
};

TEST_P(DiskFaultTest, EveryFailingCallLeavesAWholeSaveAndIsToldOf) {
  const int kind = std::get<1>(GetParam());
  const std::string play = playOn(homeKind());
  const TemporaryFolder work;
  const fs::path home = work / "home";
  copyHome(original(), home);
  auto env = injection(home, work / "counts");
  ASSERT_EQ(quarvel::play(home, play, env).status, 0);
  const long calls = countsIn(work / "counts").calls[kind];

  int runs = 0, stopped = 0, behind = 0;
  for (long at = 1; at <= calls; ++at) {
    for (const char* forever : {"0", "1"}) {
      for (const int error : kErrors) {
        SCOPED_TRACE(fmt::format("{} {} {} errno {}", kKinds[kind], at, *forever == '1' ? "on" : "once", error));
        copyHome(original(), home);
        env = injection(home, work / "counts");
        env.insert({{"FAULTS_CALL", kKinds[kind]},
                    {"FAULTS_AT", std::to_string(at)},
                    {"FAULTS_FOREVER", forever},
                    {"FAULTS_ERRNO", std::to_string(error)}});
        const Played faulty = quarvel::play(home, play, env);
        ++runs;
        ASSERT_NE(faulty.status, -1) << "the game crashed\n" << faulty.errors;
        ASSERT_EQ(countsIn(work / "counts").failed > 0, true);

        const Played after = quarvel::play(home, "wait-for 30 scene == title\nui\nstate\n");
        ASSERT_EQ(after.status, 0) << after.errors;
        expectNothingLost(after, home);
        const std::string shown = faulty.states.empty() ? "" : shownIn(faulty.states.at(0));
        if (faulty.status == 0) {
          expectToldAtTheStart(shown);
          const json& end = faulty.states.at(2);
          if (after.states.at(1).at("play_seconds") < end.at("play_seconds")) {
            ++behind;
            EXPECT_NE(faulty.states.at(3).at("storage_message"), "")
                << "the newest progress was not saved, and nothing said so";
            expectToldOf(faulty.states.at(3).at("storage_message"), error);
          }
        } else {
          // The start was refused, or a message stopped it: in the window, or before it on standard error.
          ++stopped;
          const bool isShown =
              faulty.states.size() > 1 && !faulty.states.at(1).at("storage_message").get<std::string>().empty();
          EXPECT_TRUE(isShown || !faulty.errors.empty());
          if (isShown) expectToldOf(faulty.states.at(1).at("storage_message"), error);
          if (!shown.empty()) expectToldAtTheStart(shown);
        }
      }
    }
  }
  std::cout << fmt::format(
      "{} home, {}: {} calls, {} faulty runs, {} stopped at the start, {} whose end was not saved\n",
      kHomeNames[int(homeKind())], kKinds[kind], calls, runs, stopped, behind);
}

INSTANTIATE_TEST_SUITE_P(Calls, DiskFaultTest,
                         testing::Combine(testing::Values(HomeKind::Old, HomeKind::DamagedMain,
                                                          HomeKind::UnreadableSpare),
                                          testing::Range(0, int(std::size(kKinds)))),
                         [](const testing::TestParamInfo<std::tuple<HomeKind, int>>& info) {
                           return fmt::format("{}_{}", kHomeNames[int(std::get<0>(info.param))],
                                              kKinds[std::get<1>(info.param)]);
                         });

}  // namespace
}  // namespace quarvel

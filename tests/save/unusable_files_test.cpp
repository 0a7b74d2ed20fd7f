// The real game on a home with a save file that it cannot use: a spare copy that the system cannot read, a damaged
// main file, and one failure of the disk while such a file is set aside. Each case is a launch, a look at what the
// start says, a little play and a quit; then a clean launch must find every byte kept and the newest save.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>

#include "played_home.h"

namespace quarvel {
namespace {

using nlohmann::json;

constexpr const char* kDamaged = "the bytes of a damaged save";

struct Case {
  const char* name;
  std::function<void(const fs::path& home)> spoil = [](const fs::path&) {};
  // The injector's settings for the first launch, beside FAULTS_ROOT; none for a clean one.
  std::map<std::string, std::string> faults;
  // A piece of the text in the storage window at the start: the player is told that, and nothing when it is empty.
  std::string told;
  bool starts = true;  // false: the start is refused, and nothing may have changed
  // What the window shows next, once that is closed: a save that the first failed.
  std::string toldNext;
  // What a clean launch after the play shows in the storage window: empty once everything is settled.
  std::string toldAfter;
  std::function<void(const fs::path& home)> check = [](const fs::path&) {};
};

fs::path data(const fs::path& home, const char* name) { return home / "data" / name; }

void makeFifo(const fs::path& file) {
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

// The spare copy holds a record again: the next backup wrote it.
void expectANewSpareCopy(const fs::path& home) {
  ASSERT_EQ(fs::symlink_status(data(home, "v3897")).type(), fs::file_type::regular);
  EXPECT_GT(playSecondsIn(*platform::readFile(data(home, "v3897"))), 0);
}

void expectKept(const fs::path& file, fs::file_type type) { EXPECT_EQ(fs::symlink_status(file).type(), type) << file; }

std::string contentOf(const fs::path& file) { return platform::readTextFile(file).value_or("(missing)"); }

std::map<std::string, std::string> failing(const char* call, int at, bool forever = false, int error = EIO) {
  return {{"FAULTS_CALL", call},
          {"FAULTS_AT", std::to_string(at)},
          {"FAULTS_FOREVER", forever ? "1" : "0"},
          {"FAULTS_ERRNO", std::to_string(error)}};
}

std::map<std::string, std::string> with(std::map<std::string, std::string> faults, const fs::path& only) {
  faults["FAULTS_ONLY"] = only;
  return faults;
}

class UnusableFiles : public testing::Test {
 protected:
  // A game played twice, so that the second start wrote the spare copy, and the play that its save holds.
  static void SetUpTestSuite() {
    folder_ = new TemporaryFolder;
    makeOldHome(pristine());
    launch(pristine());
    spareBytes_ = new std::string(contentOf(data(pristine(), "v3897")));
    copyHome(pristine(), home());
    before_ = launch(home()).states.at(0).at("play_seconds");
  }
  static void TearDownTestSuite() {
    delete spareBytes_;
    delete folder_;
  }

  static fs::path pristine() { return *folder_ / "pristine"; }
  // Where each case plays: the injector's FAULTS_ONLY names paths in it.
  static fs::path home() { return *folder_ / "home"; }

  static inline TemporaryFolder* folder_ = nullptr;
  static inline std::string* spareBytes_ = nullptr;
  static inline double before_ = 0;
};

TEST_F(UnusableFiles, AreKeptAndToldOfAndTheGameGoesOnWithASpareCopy) {
  const auto damageMain = [](const fs::path& home) { std::ofstream(data(home, "v9387")) << kDamaged; };
  const auto damagedMainKept = [](const fs::path& home) {
    EXPECT_EQ(contentOf(home / "unreadable/v9387"), kDamaged);
    EXPECT_GT(playSecondsIn(*platform::readFile(data(home, "v9387"))), 0);
  };
  const std::string spareMoved = "The copy has been moved, unchanged";
  const std::string goesOnFromTheSpare = "the game goes on from the last good save";

  const Case cases[] = {
      {.name = "a folder for the spare copy",
       .spoil =
           [](const fs::path& home) {
             fs::remove(data(home, "v3897"));
             fs::create_directories(data(home, "v3897/inside"));
           },
       .told = spareMoved,
       .check =
           [](const fs::path& home) {
             EXPECT_TRUE(fs::is_directory(home / "unreadable/v3897/inside"));
             expectANewSpareCopy(home);
           }},
      {.name = "a pipe for the spare copy",
       .spoil = [](const fs::path& home) { makeFifo(data(home, "v3897")); },
       .told = spareMoved,
       .check =
           [](const fs::path& home) {
             expectKept(home / "unreadable/v3897", fs::file_type::fifo);
             expectANewSpareCopy(home);
           }},
      {.name = "a link to a device for the spare copy",
       .spoil =
           [](const fs::path& home) {
             fs::remove(data(home, "v3897"));
             fs::create_symlink("/dev/zero", data(home, "v3897"));
           },
       .told = spareMoved,
       .check =
           [](const fs::path& home) {
             EXPECT_EQ(fs::read_symlink(home / "unreadable/v3897"), "/dev/zero");
             expectANewSpareCopy(home);
           }},
      {.name = "a spare copy that gives EIO",
       .faults = with(failing("read", 1, true), data(home(), "v3897")),
       .told = "The storage reported a read error",
       .check =
           [](const fs::path& home) {
             EXPECT_EQ(contentOf(home / "unreadable/v3897"), *spareBytes_);
             expectANewSpareCopy(home);
           }},
      {.name = "an unreadable spare copy that cannot be moved",
       .spoil =
           [](const fs::path& home) {
             makeFifo(data(home, "v3897"));
             std::ofstream(home / "unreadable") << "a file in the folder's place";
           },
       .told = "The copy is kept, unchanged, at the path below",
       .toldAfter = "The copy is kept, unchanged",
       .check = [](const fs::path& home) { expectKept(data(home, "v3897"), fs::file_type::fifo); }},
      {.name = "a pipe for the device record's backup file, which the game never writes",
       .spoil = [](const fs::path& home) { makeFifo(data(home, "v7789")); },
       .check =
           [](const fs::path& home) {
             expectKept(data(home, "v7789"), fs::file_type::fifo);
             EXPECT_FALSE(fs::exists(home / "unreadable"));
           }},
      {.name = "a damaged main file", .spoil = damageMain, .told = goesOnFromTheSpare, .check = damagedMainKept},
      {.name = "a damaged main file, and unreadable/ cannot be made once",
       .spoil = damageMain,
       .faults = failing("mkdir", 1),
       .told = goesOnFromTheSpare,
       .check = damagedMainKept},
      {.name = "a damaged main file, and the sync after unreadable/ is made fails once",
       .spoil = damageMain,
       .faults = failing("fsync", 1),
       .told = goesOnFromTheSpare,
       .check = damagedMainKept},
      {.name = "a damaged main file, and the sync after its move fails once",
       .spoil = damageMain,
       .faults = failing("fsync", 2),
       .told = goesOnFromTheSpare,
       .check = damagedMainKept},
      {.name = "a damaged main file, and unreadable/ can never be made",
       .spoil = damageMain,
       .faults = failing("mkdir", 1, true),
       .told = "The damaged file could not be moved yet",
       .toldNext = "The storage reported an error",
       .toldAfter = goesOnFromTheSpare,
       .check = [](const fs::path& home) { EXPECT_EQ(contentOf(home / "unreadable/v9387"), kDamaged); }},
      {.name = "a damaged main file beside a spare copy that cannot be read",
       .spoil =
           [&](const fs::path& home) {
             damageMain(home);
             makeFifo(data(home, "v3897"));
           },
       .told = "Nothing has been changed",
       .starts = false,
       .toldAfter = "Nothing has been changed",
       .check =
           [](const fs::path& home) {
             EXPECT_EQ(contentOf(data(home, "v9387")), kDamaged);
             EXPECT_FALSE(fs::exists(home / "unreadable"));
           }},
      {.name = "a damaged main file and a damaged spare copy",
       .spoil =
           [&](const fs::path& home) {
             damageMain(home);
             std::ofstream(data(home, "v3897")) << "damaged too";
           },
       .told = "the game starts from the beginning",
       .check =
           [](const fs::path& home) {
             EXPECT_EQ(contentOf(home / "unreadable/v9387"), kDamaged);
             EXPECT_EQ(contentOf(home / "unreadable/v3897"), "damaged too");
           }},
      {.name = "one EIO on the lock of the home", .faults = with(failing("open", 1), home())},
  };

  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const fs::path home = UnusableFiles::home();
    copyHome(pristine(), home);
    test.spoil(home);
    std::string script = "wait 6\n";
    if (!test.told.empty()) script += "expect-text " + test.told + "\n";
    script += "state\n";
    if (test.starts) {
      if (!test.told.empty()) script += "press storage.close\n";
      if (!test.toldNext.empty()) script += "expect-text " + test.toldNext + "\npress storage.close\n";
      script += "start\nautoplay 20\nstate\nquit\n";
    }
    std::map<std::string, std::string> env = test.faults;
    if (!env.empty()) env["FAULTS_ROOT"] = home;
    const Played played = play(home, script, env);
    if (played.status != 0) {
      ADD_FAILURE() << played.errors;
      continue;
    }
    if (test.told.empty()) {
      EXPECT_EQ(played.states.at(0).at("storage_message"), "");
    }
    if (test.starts) {
      const json& end = played.states.at(1);
      EXPECT_GE(end.at("play_seconds"), test.told.find("beginning") == std::string::npos ? before_ : 0);
    }

    const Played after = play(home, "wait 6\nstate\n");
    if (after.status != 0) {
      ADD_FAILURE() << after.errors;
      continue;
    }
    const std::string message = after.states.at(0).at("storage_message");
    if (test.toldAfter.empty()) {
      EXPECT_EQ(message, "");
      EXPECT_GE(after.states.at(0).at("play_seconds"), played.states.at(1).at("play_seconds"));
    } else {
      EXPECT_THAT(message, testing::HasSubstr(test.toldAfter));
    }
    test.check(home);
  }
}

}  // namespace
}  // namespace quarvel

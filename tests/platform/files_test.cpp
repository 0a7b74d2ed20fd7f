/*
 * Checks the storage layer: replacing, moving and reading files, the home folder with its lock,
 * and the settings read from TOML files. The tests work on real files in temporary folders, and
 * failures of the disk are played by a hook that is asked before each file operation and makes it
 * fail by returning false.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/settings.h"
#include "platform/storage/folders.h"
#include "support/temporary_folder.h"

namespace quarvel::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Files, AFailureAtAnyStepKeepsTheOldContentAndLeavesNoLitter) {
  const TemporaryFolder folder;
  // The parent folder does not exist yet, so the first replaceFile has to create it.
  const auto file = folder / "new folder/save";
  replaceFile(file, asBytes("old content"));
  for (const auto failing : {FileOperation::Create, FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
    setFileHook([=](FileOperation operation, const auto&) { return operation != failing; });
    EXPECT_THROW(replaceFile(file, asBytes("new")), std::system_error);
    EXPECT_EQ(readTextFile(file), "old content");
    // The one entry is the save itself; a second would be a temporary file left behind by the
    // failed step.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }
  // The hook stays set from call to call, so it is cleared before the write that must succeed.
  setFileHook({});
  replaceFile(file, asBytes("new"));
  EXPECT_EQ(readTextFile(file), "new");
}

TEST(Files, MovingAsideNeverOverwrites) {
  const TemporaryFolder folder;
  replaceFile(folder / "save", asBytes("first"));
  const auto first = moveAside(folder / "save", folder / "damaged");
  replaceFile(folder / "save", asBytes("second"));
  // The name save is already taken in the target folder, so the second file needs another one; the
  // returned path is the only way to know it.
  const auto second = moveAside(folder / "save", folder / "damaged");
  EXPECT_EQ(readTextFile(first), "first");
  EXPECT_EQ(readTextFile(second), "second");
  EXPECT_EQ(readFile(folder / "save"), std::nullopt);
}

TEST(Files, MovingAsideWorksAcrossFileSystems) {
  const TemporaryFolder folder;
  const std::filesystem::path other = "/dev/shm";
  struct stat here {
  }, there{};
  // A rename cannot cross file systems, so here the move has to copy and then delete. Different
  // device numbers prove that the two folders really are on two; otherwise the test would pass
  // without trying that path.
  if (::stat(folder.path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system";
  }
  // The process id keeps runs at the same time from sharing a file in this common folder.
  const auto file = other / ("quarvel-move-" + std::to_string(::getpid()));
  replaceFile(file, asBytes("damaged"));
  const auto moved = moveAside(file, folder / "damaged");
  EXPECT_EQ(readTextFile(moved), "damaged");
  EXPECT_FALSE(fileExists(file));
}

TEST(Files, AFileThatIsNoRegularOneOrTooLargeIsRefusedBeforeItIsRead) {
  const TemporaryFolder folder;
  // Opening a pipe to read normally waits for a writer, and here there is none: a reader that did
  // not guard against it would hang instead of failing.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder");
  replaceFile(folder / "large", Bytes(100));
  EXPECT_EQ(readFile(folder / "missing"), std::nullopt);
  EXPECT_THAT([&] { readFile(folder / "pipe"); }, ThrowsMessage<ReadError>(HasSubstr("not a regular file")));
  EXPECT_THAT([&] { readFile(folder / "folder"); }, ThrowsMessage<ReadError>(HasSubstr("folder")));
  // The limit is the largest size allowed: 100 bytes fail with 99 and pass with 100.
  EXPECT_THAT([&] { readFile(folder / "large", 99); }, ThrowsMessage<ReadError>(HasSubstr("100 bytes")));
  EXPECT_EQ(readFile(folder / "large", 100), Bytes(100));
}

TEST(Home, TheDefaultFolderIgnoresARelativeDataHome) {
  const char* kept = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv may invalidate the pointer that getenv gave.
  const std::string before = kept ? kept : "";
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(Home::defaultFolder(), std::filesystem::path(std::getenv("HOME")) / ".local/share/quarvel");
  setenv("XDG_DATA_HOME", "/absolute/data", 1);
  EXPECT_EQ(Home::defaultFolder(), "/absolute/data/quarvel");
  // A variable that was not set is removed again rather than left empty, so later tests see the
  // environment as it was.
  if (kept) {
    setenv("XDG_DATA_HOME", before.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST(Home, RefusesASecondGameUntilTheFirstEnds) {
  const TemporaryFolder folder;
  {
    const Home home(folder / "home");
    EXPECT_THAT([&] { Home second(folder / "home"); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(dataFolder(), folder / "home/data");
    EXPECT_TRUE(is_directory(servicesFolder()));
  }
  // The end of the first Home clears the global folders and gives up its hold, so the same folder
  // can be opened again.
  EXPECT_TRUE(dataFolder().empty());
  EXPECT_NO_THROW(Home(folder / "home"));
}

class SettingsTest : public testing::Test {
 protected:
  // Writes both files anew and returns the defaults with the given text laid over them. The
  // defaults hold a text, a flag, an integer and a number, so a test can override each kind.
  Settings overriddenBy(std::string_view text) {
    replaceFile(folder_ / "defaults.toml", asBytes("[a]\nname = 'x'\non = false\n[a.b]\ncount = 3\nspeed = 1.5\n"));
    replaceFile(folder_ / "own.toml", asBytes(text));
    Settings result(folder_ / "defaults.toml");
    result.overrideFrom(folder_ / "own.toml");
    return result;
  }

  TemporaryFolder folder_;
};

TEST_F(SettingsTest, AreOverriddenKeyByKey) {
  // Name and count are not mentioned and keep their defaults. Speed is 1.5 by default, and the
  // integer 2 is accepted for it and read as 2.0.
  const Settings read = overriddenBy("a.on = true\na.b.speed = 2");
  EXPECT_EQ(read.text("a.name"), "x");
  EXPECT_TRUE(read.flag("a.on"));
  EXPECT_EQ(read.integer("a.b.count"), 3);
  EXPECT_EQ(read.number("a.b.speed"), 2.0);
}

TEST_F(SettingsTest, APipeOrAHugeFileIsRefusedWithoutReadingIt) {
  replaceFile(folder_ / "defaults.toml", asBytes("[a]\nname = 'x'\n"));
  Settings read(folder_ / "defaults.toml");
  ASSERT_EQ(mkfifo((folder_ / "pipe.toml").c_str(), 0600), 0);
  EXPECT_THAT([&] { read.overrideFrom(folder_ / "pipe.toml"); }, ThrowsMessage<ReadError>(HasSubstr("pipe.toml")));
  replaceFile(folder_ / "huge.toml", asBytes("a.name = 'y'\n"));
  // Growing the file to 1 GiB leaves a hole on most file systems, so the test needs hardly any
  // disk space.
  std::filesystem::resize_file(folder_ / "huge.toml", std::uintmax_t{1} << 30);
  EXPECT_THAT([&] { read.overrideFrom(folder_ / "huge.toml"); }, ThrowsMessage<ReadError>(HasSubstr("huge.toml")));
}

TEST_F(SettingsTest, ABadFileGivesOneLineThatNamesTheFault) {
  // A syntax error is named by its line, the others by their key. The misspelt a.nmae is refused
  // because the defaults have no such key.
  const std::pair<const char*, const char*> cases[] = {{"\n[a", "line 2"},
                                                       {"a.nmae = 'y'", "a.nmae"},
                                                       {"a.on = 'yes'", "a.on must be true or false"},
                                                       {"a.on = []", "a.on"}};
  for (const auto& row : cases) {
    EXPECT_THAT(
        [&] { overriddenBy(row.first); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("own.toml"), HasSubstr(row.second), Not(HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace quarvel::platform

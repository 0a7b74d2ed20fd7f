// Whatever happens to the disk or the process, the player's progress can be had back.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "earlier_run.h"
#include "platform/data/compression.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "save/files/codec.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using platform::FileOperation;
using testing::UnorderedElementsAre;

// Loads first, then moves the balance to the given figure by its difference: with 10 held and 20
// asked for, AddOrUseCry gets 10, and with more held than asked for it gets a negative amount.
void saveCrystals(int crystals, DataSaveType type = DataSaveType::Fast) {
  loadSave();
  SaveDatMediator::AddOrUseCry(crystals - SaveDatMediator::GetCry());
  SaveDataOnCloud::mana().Save(type);
}

// Loads anew each time, so the figure comes from the files. Tests pass it on as an exit status,
// which holds only 0 to 255, so the amounts are kept small.
int loadedCrystals() {
  loadSave();
  return SaveDatMediator::GetCry();
}

class DurabilityTest : public HomeTest {
 protected:
  // Leaves 20 in the main file and 10 in the backup, so the figure that a later load gives tells
  // which file it came from. Both saves happen in another process, so the test's own process does
  // not hold their state in memory.
  void saveMainAndBackup() {
    const int status = inEarlierRun([] {
      saveCrystals(10, DataSaveType::Backup);
      saveCrystals(20);
    });
    ASSERT_EQ(status, 0);
  }

  std::vector<std::string> keptFiles() const {
    std::vector<std::string> contents;
    // With the error code, a missing folder gives an empty list instead of an exception. Each
    // entry is read as a file, so tests that set a pipe or a folder aside check its type instead.
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(homeFolder_ / "unreadable", missing)) {
      contents.push_back(*platform::readTextFile(file));
    }
    return contents;
  }

  // Both paths are taken when the fixture is constructed, and dataFolder() is empty without a
  // home, so the home must exist by then.
  const fs::path main_ = platform::dataFolder() / "v9387";
  const fs::path backup_ = platform::dataFolder() / "v3897";
};

// Failure lets one file operation report an error and the process go on to handle it; Kill ends
// the process just before the operation, with no cleanup.
enum class Fault { Failure, Kill };

class InterruptedSaveTest : public DurabilityTest, public testing::WithParamInterface<Fault> {};

TEST_P(InterruptedSaveTest, LeavesTheOldOrTheNewRecordAtEveryStep) {
  // An exit status that tells an interrupted run from one that came to its normal end with 0.
  constexpr int kInterrupted = 7;
  std::set<int> outcomes;
  // The number of file operations in a save is not written down anywhere: the loop tries one step
  // further each time and ends when a save finishes before reaching it.
  for (int step = 0;; ++step) {
    // Puts the record back to 10, since the round before may have left 20.
    ASSERT_EQ(inEarlierRun([] { saveCrystals(10); }), 0);
    const int status = inEarlierRun([step] {
      int steps = 0;
      platform::setFileHook([&](FileOperation, const fs::path&) {
        // With step 2, operations 0 and 1 pass, the third is hit and any later ones pass again.
        if (steps++ != step) return true;
        if (GetParam() == Fault::Kill) _exit(kInterrupted);
        return false;
      });
      saveCrystals(20);
      // In a Failure run the save returns after the error, so the count shows whether the chosen
      // step was reached. If it was not, the run ends normally and the loop below stops.
      if (steps > step) _exit(kInterrupted);
    });
    // A third process loads with no hook set, as the next launch would.
    const int crystals = inEarlierRun([] { _exit(loadedCrystals()); });
    if (status != kInterrupted) {
      EXPECT_EQ(crystals, 20);
      break;
    }
    outcomes.insert(crystals);
  }
  // Both figures must turn up: early steps leave the old record, and a step after the new file is
  // in place leaves the new one. Any other figure, such as 0 for a lost save, fails the test.
  EXPECT_THAT(outcomes, UnorderedElementsAre(10, 20));
  EXPECT_THAT(keptFiles(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faults, InterruptedSaveTest, testing::Values(Fault::Failure, Fault::Kill));

TEST_F(DurabilityTest, ADamagedOrMissingMainFileFallsBackOnTheBackup) {
  saveMainAndBackup();
  const Bytes whole = *platform::readFile(main_);
  Bytes flipped = whole;
  // One changed bit leaves the length as it was, so only a check of the content can find it.
  flipped[whole.size() / 2] ^= 1;
  // 5 MiB of one byte shrink to a few KiB. The encryption and the compression are both valid, so
  // the file can be refused only while it is inflated or decoded.
  const Bytes bomb = DataAES::Encrypt(platform::zlibCompress(Bytes(5 << 20, 0x90), 5));
  // MessagePack's nil and an empty array decode, but hold no record.
  const Bytes nil = DataAES::Encrypt(platform::zlibCompress(Bytes{0xc0}, 5));
  const Bytes empty = DataAES::Encrypt(platform::zlibCompress(Bytes{0x90}, 5));
  for (const Bytes& damaged : {Bytes(), Bytes(whole.begin(), whole.end() - 1), flipped, bomb, nil, empty}) {
    platform::replaceFile(main_, damaged);
    // Each load runs in its own process, falls back on the backup's 10 and moves the damaged file
    // away, which frees the name for the next round.
    EXPECT_EQ(inEarlierRun([] { _exit(loadedCrystals()); }), 10);
    EXPECT_THAT(keptFiles(), testing::Contains(toText(damaged)));
  }
  // All six had the same name, so none of them may have replaced another in the folder.
  EXPECT_EQ(keptFiles().size(), 6u);
  // Loading alone writes no new main file, so the last load again rests on the backup.
  EXPECT_FALSE(fs::exists(main_));
  EXPECT_EQ(loadedCrystals(), 10);
}

TEST_F(DurabilityTest, AFileThatCannotBeReadIsLeftAloneAndStopsTheLoad) {
  // The status of a run in which loadSave threw ReadError; a load that went through would end with
  // 0.
  constexpr int kStopped = 42;
  saveMainAndBackup();
  const Bytes main = *platform::readFile(main_);
  const auto folder = [](const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
  };
  const auto pipe = [](const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  };
  // Grows the file to 3 GiB with a hole, so that its size alone is the reason to refuse it.
  const auto huge = [](const fs::path& file) { fs::resize_file(file, std::uintmax_t{3} << 30); };
  // The backup is needed only without the main file, or beside a damaged one; the device record is read after the
  // cloud record. Nothing is moved before the load stops.
  const auto pipeAlone = [&](const fs::path& file) {
    fs::remove(main_);
    pipe(file);
  };
  const auto pipeBesideDamage = [&](const fs::path& file) {
    platform::replaceFile(main_, asBytes("damaged"));
    pipe(file);
  };
  const fs::path device = platform::dataFolder() / "v9987";
  const auto folderAfterDamage = [&](const fs::path& file) {
    platform::replaceFile(main_, asBytes("damaged"));
    folder(file);
  };
  const std::pair<fs::path, std::function<void(const fs::path&)>> cases[] = {{main_, folder},
                                                                             {main_, pipe},
                                                                             {main_, huge},
                                                                             {backup_, pipeAlone},
                                                                             {backup_, pipeBesideDamage},
                                                                             {device, folderAfterDamage}};
  for (const auto& [file, spoil] : cases) {
    // Read before the file is spoiled, and empty if there was none, in which case the round leaves
    // none behind either.
    const std::optional<Bytes> kept = platform::readFile(file);
    spoil(file);
    const int status = inEarlierRun([] {
      try {
        loadSave();
      } catch (const platform::ReadError&) {
        _exit(kStopped);
      }
    });
    EXPECT_EQ(status, kStopped) << file;
    EXPECT_THAT(keptFiles(), testing::IsEmpty());
    // An empty list could also mean an empty folder; the load must not even have created it.
    EXPECT_FALSE(fs::exists(homeFolder_ / "unreadable")) << file;
    fs::remove_all(file);
    if (kept) platform::replaceFile(file, *kept);
    // Some cases remove or damage the main file while spoiling another one, so it is put back
    // whatever the case was.
    platform::replaceFile(main_, main);
  }
  EXPECT_EQ(platform::readFile(main_), main);
  EXPECT_EQ(loadedCrystals(), 20);
}

// Each way in which the system may refuse a spare copy, as it is put in place.
const std::pair<const char*, std::function<void(const fs::path&)>> kUnreadable[] = {
    {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    {"pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    {"device link", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
};

// The copy is moved, as it is, into unreadable/, and the next backup writes a new one: the player is never left
// without.
TEST_F(DurabilityTest, AnUnreadableBackupBesideAGoodMainFileIsSetAsideAndWrittenAnew) {
  for (const auto& [kind, spoil] : kUnreadable) {
    SCOPED_TRACE(kind);
    // The test expects the exact name v3897 in this folder, and a copy left from the round before
    // would force another name.
    fs::remove_all(homeFolder_ / "unreadable");
    saveMainAndBackup();
    fs::remove(backup_);
    spoil(backup_);
    // symlink_status looks at the link itself, not at /dev/zero behind it. The same type at the
    // end shows that the entry was moved and not copied by its content.
    const fs::file_type type = fs::symlink_status(backup_).type();
    EXPECT_EQ(inEarlierRun([this] {
                EXPECT_EQ(loadedCrystals(), 20);
                ASSERT_EQ(unusableFiles().size(), 1u);
                const UnusableFile& file = unusableFiles()[0];
                EXPECT_EQ(file.file, backup_);
                // This flag is what sets the cloud backup apart: its place will be written again,
                // so the unusable file has to make room. For the device backup below it is false.
                EXPECT_TRUE(file.readError && file.isWrittenAgain);
                EXPECT_EQ(file.keptAs, homeFolder_ / "unreadable/v3897");
                // The backup gets 30 and the main file then 40. With the main file removed, a load
                // must give 30; the lost old backup held 10, so the two cannot be mixed up.
                saveCrystals(30, DataSaveType::Backup);
                saveCrystals(40);
                EXPECT_FALSE(SaveManaStaticCommonClass::IsOnesSaveError());
              }),
              0);
    EXPECT_EQ(fs::symlink_status(homeFolder_ / "unreadable/v3897").type(), type);
    fs::remove(main_);
    EXPECT_EQ(inEarlierRun([] { _exit(loadedCrystals()); }), 30) << "the new spare copy";
  }
}

// The device record's backup file is never written: one that cannot be read is left where it is.
TEST_F(DurabilityTest, AnUnreadableDeviceBackupIsLeftWhereItIs) {
  saveMainAndBackup();
  ASSERT_EQ(inEarlierRun([] {
              loadSave();
              SaveDataNoCloud::mana().ManualValChangeON();
              SaveDataNoCloud::mana().Save(DataSaveType::Fast);
            }),
            0);
  const fs::path deviceBackup = platform::dataFolder() / "v7789";
  // The pipe is put where no file was, so the load meets it beside a good device record.
  ASSERT_EQ(mkfifo(deviceBackup.c_str(), 0600), 0);
  EXPECT_EQ(inEarlierRun([&] {
              EXPECT_EQ(loadedCrystals(), 20);
              ASSERT_EQ(unusableFiles().size(), 1u);
              EXPECT_FALSE(unusableFiles()[0].isWrittenAgain);
              // No new path is reported, as the file was not moved; the checks after the run find
              // the pipe still in its place.
              EXPECT_EQ(unusableFiles()[0].keptAs, std::nullopt);
            }),
            0);
  EXPECT_EQ(fs::symlink_status(deviceBackup).type(), fs::file_type::fifo);
  EXPECT_FALSE(fs::exists(homeFolder_ / "unreadable"));
}

// A folder sync that fails right after the move leaves the file moved: the next save syncs the folders first, and
// saves. Before, it moved the file a second time and stopped every save with ENOENT.
TEST_F(DurabilityTest, AMoveWhoseFolderSyncFailsIsSyncedBeforeTheNextSave) {
  saveMainAndBackup();
  platform::replaceFile(main_, asBytes("damaged"));
  EXPECT_EQ(inEarlierRun([this] {
              int syncs = 0;
              platform::setFileHook([&](FileOperation operation, const fs::path& path) {
                // The count goes up only when both the operation and the folder match, because &&
                // stops at the first false. So just the first sync of unreadable/ fails, and syncs
                // holds how often that folder was synced.
                return !(operation == FileOperation::SyncFolder && path == homeFolder_ / "unreadable" && syncs++ == 0);
              });
              EXPECT_EQ(loadedCrystals(), 10);
              // The new place is reported although the sync failed, since the move itself had been
              // done.
              EXPECT_EQ(unusableFiles().at(0).keptAs, homeFolder_ / "unreadable/v9387");
              saveCrystals(50);
              EXPECT_FALSE(SaveManaStaticCommonClass::IsOnesSaveError());
              // The failed sync and its repeat by the next save; a third would mean that the
              // folder was still held to be unsynced.
              EXPECT_EQ(syncs, 2);
            }),
            0);
  EXPECT_THAT(keptFiles(), UnorderedElementsAre("damaged"));
  EXPECT_EQ(inEarlierRun([] { _exit(loadedCrystals()); }), 50);
}

TEST_F(DurabilityTest, AFailedBackupIsAWarningAndStopsNoSave) {
  saveMainAndBackup();
  EXPECT_EQ(inEarlierRun([] {
              loadSave();
              // Refuses every file operation that asks the hook. It is set after the load, so that
              // only what follows meets the failure.
              platform::setFileHook([](FileOperation, const fs::path&) { return false; });
              testing::internal::CaptureStderr();
              saveCrystals(30, DataSaveType::Backup);
              EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("warning: No backup was written"));
              platform::setFileHook({});
              // The flag must stay clear, because the main record is not affected by a missing
              // backup. The save of 40 then runs with the hook cleared and has to reach the disk.
              EXPECT_FALSE(SaveManaStaticCommonClass::IsOnesSaveError());
              saveCrystals(40);
            }),
            0);
  EXPECT_EQ(inEarlierRun([] { _exit(loadedCrystals()); }), 40);
}

TEST_F(DurabilityTest, AStaleTemporaryFileOrFolderDoesNotBlockSaves) {
  // A folder with something in it can be neither opened for writing nor removed by a plain unlink,
  // so the save has to move it away to use the name.
  fs::create_directories(platform::dataFolder() / "v9387.tmp/inside");
  platform::replaceFile(platform::dataFolder() / "v9987.tmp", asBytes("half a save"));
  // Read-only, so that opening the stale file for writing is refused to an ordinary user.
  fs::permissions(platform::dataFolder() / "v9987.tmp", fs::perms::owner_read);
  saveCrystals(5);
  SaveDataNoCloud::mana().ManualValChangeON();
  SaveDataNoCloud::mana().Save(DataSaveType::Fast);
  EXPECT_FALSE(SaveManaStaticCommonClass::IsOnesSaveError());
  EXPECT_EQ(inEarlierRun([] { _exit(loadedCrystals()); }), 5);
  // The folder is kept with its content, while the stale file is simply gone, used up or deleted
  // by the save.
  EXPECT_TRUE(fs::is_directory(homeFolder_ / "unreadable/v9387.tmp/inside"));
  EXPECT_FALSE(fs::exists(platform::dataFolder() / "v9987.tmp"));
}

TEST_F(DurabilityTest, TwoDamagedFilesGiveANewGameAndAreKept) {
  platform::replaceFile(main_, asBytes("main"));
  platform::replaceFile(backup_, asBytes("backup"));
  testing::internal::CaptureStderr();
  // With neither file usable the game starts from nothing, at 0, and the message on standard error
  // must name the folder where the files went.
  EXPECT_EQ(loadedCrystals(), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr((homeFolder_ / "unreadable").string()));
  saveCrystals(1);
  // Writes the second file too, so that both names are taken by new saves; the old contents must
  // still be in the folder after that.
  saveCrystals(1, DataSaveType::Backup);
  EXPECT_THAT(keptFiles(), UnorderedElementsAre("main", "backup"));
}

TEST_F(DurabilityTest, ADamagedBackupIsKeptEvenWhenTheMainFileIsGood) {
  saveMainAndBackup();
  platform::replaceFile(backup_, asBytes("backup"));
  EXPECT_EQ(loadedCrystals(), 20);
  // The main file decides the figure, so the bad backup does not show in it. The next backup goes
  // to the same name and must not overwrite what lies there.
  saveCrystals(30, DataSaveType::Backup);
  EXPECT_THAT(keptFiles(), UnorderedElementsAre("backup"));
}

TEST_F(DurabilityTest, AMistypedPasswordDestroysNothing) {
  saveMainAndBackup();
  const std::string main = *platform::readTextFile(main_);
  const std::string backup = *platform::readTextFile(backup_);
  // With another password the good files cannot be decrypted and look like damaged ones. The load
  // gives 0, but both are kept byte for byte, so the right password can still open them.
  platform::settings().set("save.password", std::string("mistyped"));
  EXPECT_EQ(loadedCrystals(), 0);
  saveCrystals(1);
  EXPECT_THAT(keptFiles(), UnorderedElementsAre(main, backup));
}

TEST_F(DurabilityTest, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
  platform::replaceFile(main_, asBytes("main"));
  // A plain file stands where the folder should be, so nothing can be moved into it. The save then
  // has to give up and raise the error flag rather than write over the old main file.
  platform::replaceFile(homeFolder_ / "unreadable", asBytes("not a folder"));
  saveCrystals(1);
  EXPECT_EQ(platform::readTextFile(main_), "main");
  EXPECT_TRUE(SaveManaStaticCommonClass::IsOnesSaveError());
}

TEST_F(DurabilityTest, AMissingDataFolderIsCreated) {
  fs::remove_all(platform::dataFolder());
  saveCrystals(1);
  // The file must hold exactly the bytes that the record gives for itself, so the folder was made
  // and the write was whole.
  EXPECT_EQ(platform::readFile(main_), SaveDataOnCloud::mana().GetZipRawData());
}

// Uses no fixture, so no home is open and dataFolder() names no folder. The save must report the
// failure through the error flag.
TEST(WithoutAHome, AWriteFails) {
  saveCrystals(1);
  EXPECT_TRUE(SaveManaStaticCommonClass::IsOnesSaveError());
}

}  // namespace
}  // namespace quarvel

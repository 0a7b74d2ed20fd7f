/*
 * Tests backup and restore through the buttons of the title screen, against a saved games service
 * that the tests fill or replace. Backup texts come from hozon, which writes the current records,
 * or from handwritten text packed in the same way. A restore first leads to a preview, and
 * accepting that writes the files, so a test can break storage between the two steps. File hooks
 * make chosen writes fail; the tests then compare the message shown with what is left on disk.
 */
#include <sys/stat.h>

#include "app/error_popups.h"
#include "foundation/text/localisation.h"
#include "online/backup/backup_flow.h"
#include "online/backup/backup_text.h"
#include "online/ids/player_id.h"
#include "online/online_fixture.h"
#include "platform/data/compression.h"
#include "platform/data/crypto.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using platform::SavedGames;

// Has no SaveDataOnCloud field, unlike the text that hozon writes; the values stand directly under
// their own keys. The restore test below relies on these numbers.
constexpr std::string_view kLegacyText =
    ",BackUpTime:'2019/1/2 "
    "3:4:5',varStr:'1.9.0,2.0.1,1.9.9,',UUID:'old',pto:[-1,4242,88,-1,60,3600],bfo:[120,119,-1,-1,77],"
    "gei:[-1,-1,-1,-1,0,0,340.9],coin:[5,0,1],itemID:[3,0,-1],itemLV:[2,0,0,9],dataL:10,";

// Compresses, then encodes as base64, then escapes for a URL. The order matters, because the
// restore undoes the steps in reverse.
std::string dataStringOf(std::string_view text) {
  return platform::urlEscape(platform::toBase64(platform::zlibCompress(asBytes(text), 8)));
}

class BackupTest : public OnlineTest {
 protected:
  BackupTest() { goOnline(); }

  // Opens the saved game before committing to it. The played time decides which of several saved
  // games a restore takes.
  void store(const std::string& name, std::int64_t playedSeconds, std::string_view data) {
    SavedGames::inst->open(name, [](SavedGames::Status) {});
    SavedGames::inst->commit({name, "", playedSeconds}, {}, GP_SavedGames_QOR::GetBytes(data),
                             [](SavedGames::Status) {});
  }

  // Up to the preview, or to what comes in its place.
  void startRestore() { driver.run("press title.backup\nwait 1\npress notice.no\npress notice.yes\nwait 4"); }

  void expectOutcome(std::string_view text) {
    // Only the first line of the message is searched for, since a line break would end the
    // driver's command. Without a line break, find returns npos and substr keeps the whole text.
    // Going back must then uncover the title again.
    driver.run(fmt::format("expect-text {}\nback\nexpect-button title.backup", text.substr(0, text.find('\n'))));
  }

  // Builds a backup whose cloud record differs from the player's. hozon reads the shared record,
  // so the change is made in place and undone afterwards; otherwise the running game would keep
  // it.
  static std::string dataStringWith(const std::function<void(SaveV2Data_OnCloud&)>& change) {
    SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeOF();
    const SaveV2Data_OnCloud before = record;
    change(record);
    const std::string data = DataStrSaveLoad::hozon(0);
    record = before;
    return data;
  }
};

// A service with one saved game, in which one kind of call ends with the given status.
class FaultySavedGames : public SavedGames {
 public:
  // A silent sign-in is refused and an interactive one succeeds, so the flow has to ask for the
  // interactive one.
  void signIn(bool interactive, std::function<void(bool)> done) override { done(interactive); }
  void list(std::function<void(Status, const std::vector<platform::SavedGameInfo>&)> done) override {
    done(outcomeOf("list"), {{"Quarvel"}});
  }
  void open(const std::string&, std::function<void(Status)> done) override { done(outcomeOf("open")); }
  void read(const std::string&, std::function<void(Status, const Bytes&)> done) override {
    done(outcomeOf("read"), {});
  }
  void commit(const platform::SavedGameInfo&, Bytes, Bytes, std::function<void(Status)> done) override {
    done(outcomeOf("commit"));
  }

  // While this is empty it matches none of the calls, and all of them succeed.
  std::string_view failingCall;
  Status failure = Status::Timeout;

 private:
  Status outcomeOf(std::string_view call) const { return call == failingCall ? failure : Status::Success; }
};

TEST(BackupText, FieldsAreFoundByTheirKeys) {
  const std::pair<const char*, const char*> cases[] = {{"a", "x,y"}, {"b", "1,2"}, {"c", "3"}, {"d", ""}};
  // The quotes or brackets around a value are dropped, commas inside them do not end it, and a
  // missing key gives an empty text.
  for (const auto& [key, value] : cases) EXPECT_EQ(DataStrSaveLoad::getH(",a:'x,y',b:[1,2],c:3,", key), value);
  // The count of 3 does not pad a list that is present: two values stay two. It sets the number of
  // zeros returned when the key is missing.
  EXPECT_THAT(DataStrSaveLoad::getDoubleA(",b:[1,2.5],", "b", 3), testing::ElementsAre(1, 2.5));
  EXPECT_THAT(DataStrSaveLoad::getDoubleA(",b:[1,2.5],", "d", 3), testing::ElementsAre(0, 0, 0));
}

TEST_F(BackupTest, TheTextHasItsFixedShape) {
  // 1709622489 is 2024-03-05 07:08:09 UTC; the text carries it without leading zeros.
  EXPECT_THAT(DataStrSaveLoad::kaitou(DataStrSaveLoad::hozon(1'709'622'489)),
              testing::MatchesRegex(",BackUpTime:'2024/3/5 7:8:9',SaveDataOnCloud:'[A-Za-z0-9%]{100,900}',dataL:10,"));
  // Each character takes two bytes, the low one first.
  EXPECT_THAT(GP_SavedGames_QOR::GetBytes("A%"), testing::ElementsAre(0x41, 0, 0x25, 0));
}

TEST_F(BackupTest, ALegacyBackupWithTheLongestPlayedTimeIsRestoredWithItsIds) {
  // The legacy text has no such count, so the 5 must be gone afterwards and not survive the
  // restore.
  SaveDatMediator::AddSolSkillCrystal青(5);
  store("shorter", 5'000'000, "junk");
  store("longest", 7'000'000, dataStringOf(kLegacyText));
  // Equal in played time to the right one. Both other games hold junk, so choosing either would
  // end in the message about broken data.
  store("as long, but later", 7'000'000, "junk");
  startRestore();
  // The date gains leading zeros, 2.0.1 is shown as 201 because it is the highest of the three
  // versions, 60 + 3600 seconds become 1:01:00, and 340.9 is cut to 340.
  for (const char* shown : {": 2019-01-02 03:04:05", ": 201", ": 1:01:00", ": 340"})
    driver.run(fmt::format("expect-text {}", shown));
  driver.run("press notice.yes\nwait 1");
  expectOutcome(L::g("復元に成功"));

  EXPECT_EQ(SaveDatMediator::GetCry(), 77);
  // The levels 2, 0, 0 and 9 from itemLV.
  EXPECT_EQ(SaveDatMediator::GetSumItemLv(), 11);
  EXPECT_EQ(SaveDatMediator::GetSolSkillCrystal青(), 0);
  EXPECT_EQ(PlayerIDMana::GetID(), 4242);
  EXPECT_EQ(GetMIDMana::GetMIDStr(), "88");
  // Plays on for a while, to show that the game runs with the restored values.
  driver.run("start\nwait 20");
}

TEST_F(BackupTest, WhatCannotBeRestoredEndsInAMessageAndChangesNothing) {
  startRestore();
  expectOutcome("[Error 51018]");

  const std::string broken = L::g("データが壊れています。");
  const std::string good = DataStrSaveLoad::hozon(0);
  // The broken ones are, in turn, plain text, a backup cut short, an undecodable inner record,
  // lists with too few values, a stray coin1 key ahead of sound text, and a record without gei.
  const std::pair<std::string, std::string> cases[] = {
      {"", L::g("バックアップデータがありません。")},
      {"not a backup", broken},
      {good.substr(0, 200), broken},
      {dataStringOf(",SaveDataOnCloud:'AAAAAAAAAAAAAAAAAAAAAA%3D%3D',"), broken},
      {dataStringOf(",pto:[1],bfo:[1,1],gei:[1],dataL:10,"), broken},
      {dataStringOf(std::string(",coin1:[1,2]").append(kLegacyText)), broken},
      {dataStringWith([](auto& record) { record.gei.reset(); }), broken},
      {dataStringWith([](auto& record) {
         // The game is at version 233. One newer entry is enough to demand an update, even though
         // the last entry is not newer.
         record.VerList = {240, 233};
       }),
       L::g("アプデして")},
  };
  // A marker: these 12 crystals must still be there after all the refused restores and the
  // declined one.
  SaveDatMediator::AddOrUseCry(12);
  for (const auto& [data, message] : cases) {
    SCOPED_TRACE(data);
    // The same name is used each time, so every case replaces the one before.
    store("Quarvel", 1, data);
    startRestore();
    expectOutcome(message);
  }

  store("Quarvel", 1, good);
  startRestore();
  driver.run("back\nwait 1\nexpect-button title.backup");  // The back key declines.
  EXPECT_EQ(SaveDatMediator::GetCry(), 12);
  EXPECT_EQ(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType::前回の復元時間), 0);
}

TEST_F(BackupTest, ARestoreWhoseDeviceRecordCannotBeWrittenPutsTheCloudRecordBack) {
  // The changed UUID makes the restored record differ from the one on disk; with equal records the
  // comparison at the end would prove nothing.
  store("Quarvel", 1, dataStringWith([](auto& record) { record.UUID = "from the backup"; }));
  SaveDataOnCloud::mana().ManualValChangeON();
  SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  const std::filesystem::path cloud = SaveDataOnCloud::mana().sub.filePath;
  const std::optional<Bytes> before = platform::readFile(cloud);
  startRestore();
  // Installed after the preview, this fails one write only. The cloud record can still be written,
  // so it has to be put back when the device record fails.
  platform::setFileHook([](auto, const std::filesystem::path& file) { return file.filename() != "v9987.tmp"; });
  driver.run(fmt::format("press notice.yes\nexpect-text {}", L::g("復元に失敗")));
  platform::setFileHook({});
  EXPECT_EQ(platform::readFile(cloud), before);
  EXPECT_EQ(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType::前回の復元時間), 0);
  expectedErrors = loggedErrorCount();
}

TEST_F(BackupTest, ARestoreWhoseTimeCannotBeKeptSaysSo) {
  store("Quarvel", 1, DataStrSaveLoad::hozon(0));
  startRestore();
  // Only the file with the restore time fails. The game data is in place, so the message of
  // success still holds, and a second one reports the lack of storage.
  platform::setFileHook([](auto, const std::filesystem::path& file) { return file.filename() != "cslt.tmp"; });
  driver.run(fmt::format("press notice.yes\nwait 1\nexpect-text {}", L::g("復元に成功")));
  platform::setFileHook({});
  driver.run("expect-text not enough free storage");
}

// Something that holds no stored values in place of the file of the backup's time, and that no write can replace, is
// set aside: the backup is done, its time is kept, and no message says that the game cannot be saved.
TEST_F(BackupTest, AnOddFileInPlaceOfItsTimeIsSetAsideAndNothingFalseIsSaid) {
  namespace fs = std::filesystem;
  const fs::path stamps = platform::dataFolder() / "cslt";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(stamps.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directories(stamps / "inside"); }},
      {"a link that leads nowhere", [&] { fs::create_symlink("nowhere", stamps); }},
      {"a file of 3 GiB",
       [&] {
         std::ofstream(stamps).flush();
         // Sets the length without writing any data, so the test need not produce 3 GiB.
         fs::resize_file(stamps, std::uintmax_t{3} << 30);
       }},
  };
  for (const auto& [kind, spoil] : cases) {
    SCOPED_TRACE(kind);
    fs::remove_all(stamps);
    fs::remove_all(platform::homeFolder() / "unreadable");
    spoil();
    // symlink_status looks at the link itself; following it would report the dangling link as
    // missing.
    const fs::file_type type = fs::symlink_status(stamps).type();
    ErrorInfoPopWindow::lastShown.clear();
    driver.run("press title.backup\nwait 1\npress notice.yes\npress notice.yes\nwait 4");
    expectOutcome(L::g("バックアップが完了しました。"));
    EXPECT_EQ(ErrorInfoPopWindow::lastShown, "");
    EXPECT_NEAR(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType::前回のバックアップ時間),
                world.unixTime, 10);
    // The same type found here shows that the odd file was moved as it was, not deleted or
    // rebuilt.
    EXPECT_EQ(fs::symlink_status(platform::homeFolder() / "unreadable/cslt").type(), type);
  }
}

TEST_F(BackupTest, ARestoreThatCannotBeWrittenIsNoSuccess) {
  store("Quarvel", 1, DataStrSaveLoad::hozon(0));
  startRestore();
  platform::setFileHook([](auto, const auto&) { return false; });
  driver.run(fmt::format("press notice.yes\nexpect-text {}", L::g("復元に失敗")));
  platform::setFileHook({});
  EXPECT_EQ(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType::前回の復元時間), 0);
  expectedErrors = loggedErrorCount();
}

TEST_F(BackupTest, AFailedBackupStartsNoCoolDownAndAStampInTheFutureIsPulledBack) {
  constexpr auto kBackup = CloudSaveLoadTimeType::前回のバックアップ時間;
  driver.run(
      "set standins.saved_games.fail true\npress title.backup\nwait 1\npress notice.yes\npress notice.yes\nwait 4");
  expectOutcome(L::g("サインイン失敗"));
  EXPECT_EQ(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(kBackup), 0);

  // About eleven and a half days ahead. Left alone, such a stamp would stretch the cool-down by
  // that time; opening the backup dialog brings it back to the present.
  CloudSaveLoadMana::SetCloudSaveLoadTime_復元バックアップ成功(world.unixTime + 1e6, kBackup);
  driver.run("press title.backup\nwait 1");
  EXPECT_NEAR(CloudSaveLoadMana::GetCloudSaveLoadTime_Get(kBackup), world.unixTime, 3);
}

TEST_F(BackupTest, EachFailureOfTheServiceHasItsOwnMessage) {
  FaultySavedGames service;
  SavedGames::inst = &service;
  // All of these end with the default status Timeout, and the code tells which step failed: 51020
  // to 51022 for a restore, 61021 and 61022 for a backup.
  for (const auto& [call, code] : {std::pair("list", "51020"), {"open", "51021"}, {"read", "51022"}}) {
    service.failingCall = call;
    startRestore();
    expectOutcome(code);
  }
  for (const auto& [call, code] : {std::pair("open", "61021"), {"commit", "61022"}}) {
    service.failingCall = call;
    driver.run("press title.backup\nwait 1\npress notice.yes\npress notice.yes\nwait 4");
    expectOutcome(code);
  }
  service.failingCall = "list";
  // The same failing call with another status asks for a connection and shows no code.
  service.failure = SavedGames::Status::InternalError;
  startRestore();
  expectOutcome(L::g("インターネットに接続して"));
}

}  // namespace
}  // namespace quarvel

/*
 * Checks when a save request turns into a file, by moving the application's time and looking at
 * the save count and the data folder. A Fast or Backup request acts within the call, LUPD by the
 * next frame, and Slow about four seconds later. A mark on each record tells whether it has
 * changes to write. The cloud record goes to v9387 with its backup in v3897, the device record to
 * v9987.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "platform/device/clock.h"
#include "platform/storage/files.h"
#include "save/counters.h"
#include "save/files/save_registry.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

constexpr auto kHurrySlow = DataSaveType::Slowフラグが建っているならLUPDを実行;

bool onDisk(const char* name) { return platform::fileExists(platform::dataFolder() / name); }

// Loading leaves both records marked.
class SaveRequestTest : public SaveTest {
 protected:
  SaveRequestTest() { Application::frame(); }

  SaveV2Mana<SaveV2Data_OnCloud>& cloud_ = SaveDataOnCloud::mana();
  SaveV2Mana<SaveV2Data_NoCloud>& device_ = SaveDataNoCloud::mana();
};

TEST_F(SaveRequestTest, LaterSlowRequestsDoNotPostponeTheWrite) {
  cloud_.Save(DataSaveType::Slow);
  Application::runFor(3);
  cloud_.Save(DataSaveType::Slow);
  Application::runFor(0.9);
  // At 3.9 seconds nothing is written, at 4.1 it is: the wait runs from the first request, not
  // from the one at 3 seconds.
  EXPECT_EQ(cloud_.GetSaveCount(), 0);
  Application::runFor(0.2);
  EXPECT_EQ(cloud_.GetSaveCount(), 1);
  // Marked again, the record would be written a second time if the later request were still
  // waiting; a mark alone starts no write.
  cloud_.ManualValChangeON();
  Application::runFor(5);
  EXPECT_EQ(cloud_.GetSaveCount(), 1);
}

TEST_F(SaveRequestTest, LateRequestsShareOneWriteThatStampsTheTime) {
  platform::deviceClock().unixTime = [] { return 5000.7; };
  cloud_.Save(DataSaveType::LUPD);
  cloud_.Save(DataSaveType::LUPD);
  EXPECT_FALSE(onDisk("v9387"));
  Application::frame();
  EXPECT_EQ(cloud_.GetSaveCount(), 1);
  EXPECT_EQ(cloud().SaveDataUpdateTime, 5000);
}

TEST_F(SaveRequestTest, OnlyAPendingSlowWriteCanBeHurried) {
  device_.Save(DataSaveType::Slow);
  device_.Save(kHurrySlow);
  // The cloud record has no Slow request waiting, so this must do nothing.
  cloud_.Save(kHurrySlow);
  Application::frame();
  EXPECT_TRUE(onDisk("v9987"));
  EXPECT_FALSE(onDisk("v9387"));
}

TEST_F(SaveRequestTest, ReadingDoesNotMarkButWritingDoes) {
  cloud_.Save(DataSaveType::Fast);
  EXPECT_EQ(DataVIro81Wrapper::bestFloor_bfo0() + SaveDatMediator::GetSumItemLv(), 1);
  cloud_.Save(DataSaveType::Fast);
  EXPECT_EQ(cloud_.GetSaveCount(), 1);
  DataVIro81Wrapper::bestFloor_bfo0(2);
  cloud_.Save(DataSaveType::Fast);
  EXPECT_EQ(cloud_.GetSaveCount(), 2);
}

TEST_F(SaveRequestTest, ABackupLeavesTheMarkAndThePendingWrite) {
  cloud_.Save(DataSaveType::Slow);
  cloud_.Save(DataSaveType::Backup);
  EXPECT_TRUE(onDisk("v3897"));
  // A backup does not count as a save.
  EXPECT_EQ(cloud_.GetSaveCount(), 0);
  Application::runFor(4.1);
  EXPECT_TRUE(onDisk("v9387"));
}

TEST_F(SaveRequestTest, OneFailedWriteStopsBothRecordsButNotTheOtherBackup) {
  platform::setFileHook([](auto, const auto&) { return false; });
  cloud_.Save(DataSaveType::Backup);
  // A failed backup does not raise the error that stops saving; the failed Fast write below does.
  EXPECT_FALSE(SaveManaStaticCommonClass::IsOnesSaveError());
  device_.Save(DataSaveType::Fast);
  platform::setFileHook({});

  // The disk works again here, so what is still missing afterwards was held back by the earlier
  // failure.
  cloud_.Save(DataSaveType::Fast);
  cloud_.Save(DataSaveType::Backup);
  device_.Save(DataSaveType::Backup);
  EXPECT_FALSE(onDisk("v9387"));
  EXPECT_TRUE(onDisk("v3897"));
  EXPECT_FALSE(onDisk("v7789"));
  // The failed attempt was counted, but the cloud request refused after it was not.
  EXPECT_EQ(device_.GetSaveCount(), 1);
  EXPECT_EQ(cloud_.GetSaveCount(), 0);
}

TEST_F(SaveRequestTest, SavingEverythingWritesTheRecordsRegisteredFirst) {
  spawn(SaveDataMana::InitDataLoad(nullptr, {&cloud(), &device()}));
  // An empty second registration must not replace the two records of the first.
  spawn(SaveDataMana::InitDataLoad(nullptr, {}));
  Application::frame();
  SaveDataMana::AppCloseAndDataSaveAllCheck();
  EXPECT_TRUE(onDisk("v9387") && onDisk("v9987"));
}

}  // namespace
}  // namespace quarvel

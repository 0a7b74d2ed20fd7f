/*
 * Runs the real start of the app, from loading game data to the title screen and into play, and
 * checks the order of the loading steps, what reaches the disk, and which messages and tunes the
 * player meets. Most tests plant their conditions first, such as slow data, a full disk or old key
 * store entries, and then let the driver pass time, since the startup sequence picks them up as it
 * goes. Several outcomes are read from static state of the game, so a check belongs right after
 * the step it judges.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

#include "app/error_popups.h"
#include "app/last_network_time.h"
#include "app/startup/sequence.h"
#include "battle/main_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/key_store.h"
#include "save/files/save_registry.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

using Startup = GameTest;

// Game data that takes two seconds to load, and may then fail.
struct SlowData : GameDataExt {
  explicit SlowData(bool failing = false) : fails(failing) {}
  Task<> Init() override {
    // Set before the first suspension, so that a test can tell an entry that has begun from one
    // that has finished.
    began = true;
    co_await seconds(2);
    if (fails) throw std::runtime_error("bad data");
  }
  bool fails;
  bool began = false;
};

// The tunes that can be heard.
std::vector<std::string> tunes() {
  std::vector<std::string> names;
  for (const auto& child : Scene::root().find("music")->children()) {
    const auto* source = child->get<AudioSource>();
    // A source that still runs at volume 0 is left out, so a tune that has been faded away does
    // not count as heard.
    if (source->isPlaying() && source->volume > 0) names.push_back(source->clip->file.stem());
  }
  return names;
}

TEST_F(Startup, GameDataLoadsOneEntryAtATime) {
  SlowData first, second;
  driver.scene().startup->gameDataList = {&first, &second};
  // Two entries of two seconds each take four in a row, plus whatever passes before the first
  // begins. So loading is still unfinished after 4 s and done after 6 s. Loaded side by side, the
  // second would have begun by the first check.
  driver.wait(2);
  EXPECT_TRUE(StaticSceneInitMana::IsSystemComp && first.began);
  EXPECT_FALSE(second.began);
  driver.wait(2);
  EXPECT_FALSE(StaticSceneInitMana::IsLoadCompStart);
  driver.wait(2);
  EXPECT_TRUE(StaticSceneInitMana::IsLoadCompStart);
}

TEST_F(Startup, AFailedStepEndsTheProgramWithItsReason) {
  SlowData broken(true);
  driver.scene().startup->gameDataList = {&broken};
  // The wait has to run inside the lambda, because the error thrown in the loading task surfaces
  // from the driver while time passes, as a FatalError that keeps the original text.
  EXPECT_THAT([this] { driver.wait(5); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("bad data")));
}

TEST_F(Startup, TheSaveIsOnDiskBeforeTheTitleAndBackedUpOnceItHasABackendId) {
  SaveDataOnCloud::GetInst_ValChangeON().PlayFabID = "A1";
  driver.run("wait-for 3 scene == title");
  EXPECT_TRUE(std::filesystem::exists(SaveDataOnCloud::mana().sub.filePath));
  EXPECT_TRUE(std::filesystem::exists(SaveDataOnCloud::mana().sub.fileBackupPath));
}

TEST_F(Startup, NearlyFullStorageWritesNothing) {
  driver.run("device free-mb 5\nwait 10");
  // Quitting is part of the test: leaving the game must not write a save either.
  driver.quit();
  EXPECT_TRUE(std::filesystem::is_empty(platform::dataFolder()));
}

TEST_F(Startup, AFailingStorageCheckKeepsNobodyOut) {
  platform::device().freeBytes = []() -> std::int64_t { throw std::runtime_error("no answer"); };
  expectedErrors = 1;
  driver.run("wait-for 3 scene == title");
}

TEST_F(Startup, ADiskThatFillsInPlayIsReportedAtEverySaveAndKeepsTheLastOne) {
  // Each save changes the data first, so a write that got through would make the file differ from
  // lastGood.
  const auto save = [] {
    SaveDatMediator::AddOrUseCry(1);
    SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  };
  driver.run("start");
  const auto lastGood = platform::readFile(SaveDataOnCloud::mana().sub.filePath);
  ASSERT_TRUE(lastGood);
  // Only the write step is refused; other file operations go on as usual. The last good file is
  // read before this, while the disk still works.
  platform::setFileHook(
      [](platform::FileOperation step, const auto&) { return step != platform::FileOperation::Write; });
  save();
  save();
  // Two failed saves in quick succession share one message: a single press of its close button
  // leaves no storage text behind. The next failure brings it up again.
  driver.run("wait 0.2\nexpect-text storage\npress storage.close\nexpect-no-text storage");
  save();
  // Back closes the message and must not also open the question about quitting.
  driver.run("expect-text storage\nback\nexpect-no-text storage\nexpect-no-button quit.yes");
  driver.quit();
  EXPECT_EQ(platform::readFile(SaveDataOnCloud::mana().sub.filePath), lastGood);
}

// Only a full disk is called full: a file larger than the system allows is not.
TEST_F(Startup, EachReasonForAFailedWriteHasItsMessage) {
  driver.run("wait-for 3 scene == title");
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "not enough free storage"},
      {EDQUOT, "not enough free storage"},
      {EFBIG, "reported an error"},
      {EROFS, "read-only"},
      {EACCES, "was denied"},
      {EIO, "reported an error"},
  };
  for (const auto& [error, message] : cases) {
    ErrorInfoPop::StorageError(error);
    EXPECT_THAT(ErrorInfoPopWindow::lastShown, testing::HasSubstr(message)) << std::strerror(error);
  }
}

TEST_F(Startup, TheSaveOfAnEarlierVersionIsPlayedOn) {
  platform::keystore::save("viroD7?tag=coinExp", std::vector<double>{1.5e15, 20, 36});
  platform::keystore::save("viroD7?tag=heroSkillLV", std::vector{40});
  platform::keystore::save("viroD7?tag=lvMy", std::vector{3, 2});
  platform::keystore::save("bestFloor", 12);
  platform::keystore::save("crystal", 77);
  // The old lists keep their positions: the second value of lvMy, 2, becomes the level of soldier
  // 1, and the third value of coinExp, 36, ends up in sumKETA.
  driver.run("start\nexpect hero_level == 40\nexpect soldier_levels.1 == 2\nexpect best_floor == 12");
  EXPECT_EQ(SaveDatMediator::GetCry(), 77);
  EXPECT_EQ(SaveDatMediator::GetReadCoin().sumKETA, 36);
}

TEST_F(Startup, TheTitleTuneGivesWayToTheDayTune) {
  driver.wait(5);
  EXPECT_THAT(tunes(), testing::ElementsAre("title"));
  driver.run("start\nwait 1");
  EXPECT_THAT(tunes(), testing::ElementsAre("day"));
}

TEST_F(Startup, AnAllSaveStoresTheNetworkTime) {
  // The wait lets the throttle on all-saves run out; one asked for right after the start would be
  // refused.
  driver.run("start\nwait 10");
  MainGame::inst->allSave(false);
  EXPECT_NEAR(AppRunDeltaTimeMana::AppLastNetTime(), world.unixTime, 3);
}

}  // namespace
}  // namespace quarvel

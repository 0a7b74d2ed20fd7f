/*
 * Runs the backend client against the local services and judges it by the requests on the wire,
 * the rows in the service's database and the client's own state. Answers placed in forged replace
 * the service's for matching addresses; clearing them lets the next attempt through. Writes,
 * retries and backups depend on elapsed time, so the lengths of the waits are part of what is
 * tested. Clearing requests starts a new count and leaves the state of the client as it was.
 */
#include <nlohmann/json.hpp>

#include "online/backend/game_adapter.h"
#include "online/backend/requests.h"
#include "online/backend/title_data.h"
#include "online/notices/update_notice.h"
#include "online/online_fixture.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "standins/database.h"

namespace quarvel {
namespace {

using nlohmann::json;
using AD = PlayFabGameMana_ContentTitleData::AD;
using VerUP = PlayFabGameMana_ContentTitleData::VerUP;

class BackendTest : public OnlineTest {
 protected:
  // Lists the data of each player data write in the order sent. Writes that got a forged failure
  // are included, because the fixture records a request before it answers.
  std::vector<json> writes() const {
    std::vector<json> data;
    for (const Request& request : sent("UpdateUserData")) data.push_back(json::parse(request.body).at("Data"));
    return data;
  }

  // Looks at what the service has kept, which a request on the wire alone does not prove.
  std::vector<Database::Row> stored(const char* query) {
    return Database(home / "services/backend.sqlite", "").run(query);
  }

  // "saved", "failed", or "skipped" when neither action ran.
  std::string backUp(double seconds = 1) {
    SaveDataOnCloud::mana().ManualValChangeON();
    SaveDataOnCloud::mana().Save(DataSaveType::Fast);
    std::string outcome = "skipped";
    // The failure action comes first and the success action second; swapping them would turn the
    // outcomes round.
    PlayFabMana::StartAct_FilesSave([&] { outcome = "failed"; }, [&] { outcome = "saved"; });
    driver.wait(seconds);
    return outcome;
  }
};

TEST_F(BackendTest, PlayerDataIsWrittenAMinuteApartAndOnlyWhenItChanged) {
  goOnline();
  // Going online causes one write by itself, and the minute until the next one counts from there.
  ASSERT_THAT(writes(),
              testing::ElementsAre(json{
                  {"Sys", "[Android:33,LanDevice:English,LanSelect:en]"}, {"Sys2", "android"}, {"VerList", "[233]"}}));

  requests.clear();
  forged["UpdateUserData"] = {500};
  // Both calls fall inside that minute. Nothing goes out for 50 seconds, then a single write
  // serves both, and it gets the forged 500.
  PlayFabMana::SetPlayerData("Init", false);
  PlayFabMana::SetPlayerData("Game", false);
  driver.wait(50);
  EXPECT_TRUE(writes().empty());
  driver.wait(10);
  ASSERT_EQ(writes().size(), 1u);
  EXPECT_EQ(writes()[0].size(), 3u);
  EXPECT_EQ(writes()[0]["BestFloor"], "1");

  forged.clear();
  // Passing true sends the first attempt within a second, without waiting for another minute. The
  // data is the same as before, so it goes out only because the earlier write failed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PlayFabMana::SetPlayerData("Game", true);
    driver.wait(1);
  }
  ASSERT_EQ(writes().size(), 2u);  // Again after the failure, but not after the success.
  EXPECT_EQ(writes()[1], writes()[0]);
}

TEST_F(BackendTest, ALongWriteIsSplitInTwoAndABanInTheUserDataForcesAnUpdate) {
  goOnline();
  const auto title = std::make_shared<PlayFabTitleDataID>(PlayFabTitleDataID{.TitleId = "QUARVEL"});
  // This title object has not been logged in yet, and the call itself throws instead of using the
  // failure action. After the login below, the same object can be used for writing.
  EXPECT_THROW(PlayFabQorAPI::GetTime(title, {}, {}), std::runtime_error);
  PlayFabMana_ActTool_Login::Login(
      title, [](const CombinedInfo&) {}, "");
  driver.wait(1);

  requests.clear();
  PlayerDataPairs pairs = {{"Kinsi", "1"}};
  while (pairs.size() < 20) pairs.emplace_back(fmt::format("key{}", pairs.size()), "value");
  spawn(PlayFabMana_ActTool::SetPlayerData(title, pairs));
  // The first part is sent early on. After 24 seconds the second is still held back, and it
  // follows within the next 30.
  driver.wait(24);
  EXPECT_EQ(writes().size(), 1u);
  driver.wait(30);
  EXPECT_THAT(writes(), testing::ElementsAre(testing::SizeIs(9), testing::SizeIs(9)));

  EXPECT_FALSE(UNM_AppUpd_AppNew_Mess::CheckAppUPD());
  // Writing Kinsi does not change the check by itself. It turns true once a new login has fetched
  // the user data.
  PlayFabMana::inst->Login();
  driver.wait(1);
  EXPECT_TRUE(UNM_AppUpd_AppNew_Mess::CheckAppUPD());
}

TEST_F(BackendTest, ASaveOfAnotherAccountGetsANewOne) {
  goOnline();
  const std::string firstId = SaveDatMediator::GetPID_PlayFabUID();
  // The save now names an account other than the one the login returns.
  SaveDatMediator::SetPID_PlayFabUID("SOMEBODY ELSE");
  PlayFabMana::inst->Login();
  driver.wait(1);
  EXPECT_THAT(SaveDatMediator::GetPID_PlayFabUID(), testing::Not(testing::AnyOf("", firstId, "SOMEBODY ELSE")));
  // One login from going online, one that reveals the mismatch, and one that gets the new account.
  EXPECT_EQ(sent("Login").size(), 3u);
}

TEST_F(BackendTest, UnreadableLoginAnswersAreTriedAgain) {
  // Nesting this deep would exhaust the stack of code that recurses once per level.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // The answers are no JSON at all, JSON with a number where the id should be text, and JSON
  // nested too deeply. None may count as a login or stop the retries.
  for (const std::string& bad : {std::string("<html>"), std::string(R"({"data":{"PlayFabId":7}})"),
                                 R"({"data":{"InfoResultPayload":)" + deep + "}}"}) {
    forged["Login"] = {200, bad};
    driver.wait(5);
    EXPECT_FALSE(PlayFabMana::IsLoginProcessOnes());
  }
  // Login is not called here; the client's own retry has to succeed.
  forged.clear();
  driver.wait(3);
  EXPECT_TRUE(PlayFabMana::IsLoginAndTitleData());
}

TEST_F(BackendTest, EventsStatisticsNamesAndTitleDataGoThroughUntilSendingIsStopped) {
  goOnline();
  // Changes the value at the service while the client still holds the 3 it fetched at login.
  driver.run(R"(set standins.backend.title_data.AD {"Reward_Admob_ADF":9})");
  PlayFabMana& client = *PlayFabMana::inst;
  // The second b must not be recorded again, so the database ends up with two events.
  for (const char* id : {"a", "b", "b"}) client.SetEvent(id);
  // The name has 26 letters and is cut to 24, so y and z are lost.
  client.SetUserName("abcdefghijklmnopqrstuvwxyz");
  client.SetToukei(false);
  client.GetContentTitleData(false);
  driver.wait(1);
  EXPECT_EQ(stored("SELECT group_concat(name) FROM events").at(0).at(0), "Game_QOR_a,Game_QOR_b");
  EXPECT_EQ(stored("SELECT value FROM player_values WHERE kind = 'profile'").at(0).at(0), "abcdefghijklmnopqrstuvwx");
  EXPECT_EQ(sent("Statistics").size(), 1u);
  // The request with false leaves the settings as they are; they are refreshed after 1200 seconds
  // away.
  EXPECT_EQ(AD::GetSetting()->Reward_Admob_ADF, 3);
  driver.run("away 1200\nwait 1");
  EXPECT_EQ(AD::GetSetting()->Reward_Admob_ADF, 9);

  requests.clear();
  client.StopForcedSend();
  client.SetEvent("c");
  PlayFabMana::SetPlayerData("Game", true);
  EXPECT_EQ(backUp(), "skipped");
  EXPECT_TRUE(sent("/Client/").empty());
}

TEST_F(BackendTest, MalformedTitleDataKeepsTheAdPeriodsButLiftsAnUpdate) {
  // Without the network no settings have arrived, so the values below come from the adapter alone.
  driver.run("net off\nwait 3");
  EXPECT_EQ(AD::GetSetting(), nullptr);
  PlayFabGameMana adapter;
  adapter.SetContentTitleData(
      {{"AD", R"({"Reward_Admob_ADF":4})"}, {"VerUP", R"({"Items":[{"NewAppVer":240,"CheckUnixTime":1.5}]})"}});
  EXPECT_EQ(VerUP::GetSetting()->at(0).NewAppVer, 240);

  // A text value where a number belongs leaves the earlier 4 in place, whereas unreadable VerUP
  // text clears the list. A garbled answer thus cannot keep an update demand alive.
  adapter.SetContentTitleData({{"AD", R"({"Reward_Admob_ADF":"x"})"}, {"VerUP", "{"}});
  EXPECT_EQ(AD::GetSetting()->Reward_Admob_ADF, 4);
  EXPECT_EQ(AD::GetSetting()->Reward_MediationAds, 0);
  EXPECT_EQ(VerUP::GetSetting(), nullptr);
}

TEST_F(BackendTest, TheFirstFileBackupComesAfterTwoHoursOfBattleAndHoldsTheSaveFile) {
  goOnline();
  // Two hours are 7200 seconds: at 7190 nothing may be sent, and 11 more pass the mark.
  driver.run("start\naway 7190");
  EXPECT_TRUE(sent("/File/").empty());
  driver.wait(11);
  const auto files = stored("SELECT name, content FROM files");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0][0], "b213");
  EXPECT_EQ(files[0][1], sent("/Upload/").at(0).body);
  EXPECT_GT(files[0][1].size(), 200u);
}

TEST_F(BackendTest, AFailedUploadIsAbortedByTheNextAndOnlyLackOfAuthorityStopsThem) {
  goOnline();
  forged = {{"Initiate", {200, R"({"data":{"UploadDetails":[]}})"}}};
  EXPECT_EQ(backUp(), "failed");
  // Initiate now reaches the service and the upload itself fails, which leaves an upload open
  // there.
  forged = {{"/Upload/", {500}}};
  EXPECT_EQ(backUp(), "failed");
  forged.clear();
  EXPECT_EQ(backUp(5), "saved");
  // The first failure needed no abort, because its forged Initiate never reached the service.
  EXPECT_EQ(sent("Abort").size(), 1u);

  forged = {{"Finalize", {400, R"({"errorCode":1089})"}}};
  EXPECT_EQ(backUp(), "failed");
  forged.clear();
  // The service works again, yet the refusal at Finalize has stopped backups altogether. The two
  // earlier failures did not have that effect.
  EXPECT_EQ(backUp(), "skipped");
}

TEST_F(BackendTest, AnUploadThatStaysOpenIsTriedAgainAFewTimesWithPauses) {
  goOnline();
  forged = {{"Initiate", {400, R"({"errorCode":1350})"}}};
  SaveDataOnCloud::mana().ManualValChangeON();
  SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  bool failed = false;
  PlayFabMana::StartAct_FilesSave([&] { failed = true; }, {});
  driver.wait(1);
  EXPECT_EQ(sent("Initiate").size(), 1u);
  driver.wait(60);
  // The first try and three more, with an abort for each repeat. Only then does the failure action
  // run.
  EXPECT_EQ(sent("Initiate").size(), 4u);
  EXPECT_EQ(sent("Abort").size(), 3u);
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace quarvel

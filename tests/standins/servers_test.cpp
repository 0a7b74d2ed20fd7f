/*
 * Hands requests straight to the local web server and backend, with no network between, and checks
 * their ids, rankings and access rules. The clock stands still, so days and times come out as
 * constants. Web requests each meet a new server over the same folder, while the backend calls of
 * a test share one object. The last test stands apart and checks that the services refuse settings
 * outside their range.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "online/backend/protocol.h"
#include "online/web/web_client.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "standins/database.h"
#include "standins/services.h"
#include "support/temporary_folder.h"

namespace quarvel {
namespace {

using nlohmann::json;

class ServersTest : public testing::Test {
 protected:
  ServersTest() {
    // The half second must not show in the answers, which carry whole seconds. The time is 28,800
    // seconds into the day, which is 08:00.
    platform::deviceClock().unixTime = [] { return 1'800'000'000.5; };  // Day 20833.
  }

  // Each request meets a new server, so that only what was written down carries over.
  WebReply ask(const Endpoint& endpoint, WebFields fields = {}) {
    // The key belongs to the endpoint and is added here, so a test of a wrong key has to build its
    // request itself.
    fields.emplace_back("s_key", endpoint.requestKey());
    const std::string body = LocalWebServer(folder_.path()).handle({.url = endpoint.url(), .form = fields}).body;
    return QORwww::CreateResDict(body, QORwww::BomIssue::None);
  }

  // Puts the secret into the header that this call expects, and returns the whole answer, so that
  // a test can read either the data or the error code.
  json call(const BackendCall& call, const std::string& secret, const json& body) {
    return json::parse(
        backend_
            .handle(
                {.url = std::string(call.path), .headers = {{std::string(call.header), secret}}, .body = body.dump()})
            .body);
  }

  // Creates the account on first use. A refused login has no "data", and at() then throws.
  json logIn(const char* customId) {
    return call(BackendCalls::kLogin, "", {{"CustomId", customId}, {"TitleId", "QUARVEL"}, {"CreateAccount", true}})
        .at("data");
  }

  TemporaryFolder folder_;
  LocalBackend backend_{folder_.path()};
};

TEST_F(ServersTest, TheWebServerChecksTheKeyAndKeepsItsIds) {
  // A valid key, but that of another endpoint.
  const platform::HttpRequest wrongKey{.url = QORURL::url_GetTime.url(),
                                       .form = {{"s_key", QORURL::url_Info210.requestKey()}}};
  EXPECT_EQ(LocalWebServer(folder_.path()).handle(wrongKey).body, "varerror=1");

  // The same s_id must get its id back from a server that has not seen it before, so the id has to
  // come from the folder.
  const std::string first = ask(QORURL::url_GetMID181, {{"s_id", "111"}}).text("MID");
  EXPECT_THAT(ask(QORURL::url_GetMID181, {{"s_id", "222"}}).text("MID"), testing::Not(testing::AnyOf("", first)));
  EXPECT_EQ(ask(QORURL::url_GetMID181, {{"s_id", "111"}}).text("MID"), first);
  // Pasted into a query, this text would match every row; it must count as no valid id.
  EXPECT_FALSE(ask(QORURL::url_GetNIDCheck, {{"s_nid", "1 OR 1=1"}}).contains("ok"));
}

TEST_F(ServersTest, TheTimedBattleKeepsTheBestFloorOfADayAndLeague) {
  const auto send = [this](const char* floor) {
    return ask(QORURL::url_TiRaSendFl, {{"s_mid", "5"}, {"s_floor", floor}, {"s_league", "1"}});
  };
  const auto result = [this](const char* day, const char* league) {
    return ask(QORURL::url_TiRaGetZyuni, {{"s_mid", "5"}, {"s_dayID", day}, {"s_league", league}});
  };
  EXPECT_TRUE(ask(QORURL::url_TiRaCurrentData).contains("date"));
  // One machine has sent a floor, yet the ranking holds more than 100 places, and floor 2 takes
  // the last of them.
  const WebReply last = send("2");
  EXPECT_GT(last.integer("GetSum"), 100);
  EXPECT_EQ(last.integer("GetRank"), last.integer("GetSum"));
  EXPECT_EQ(send("2500").integer("GetRank"), 1);
  // A lower floor sent later leaves the best one in place, and the answer names the best.
  EXPECT_EQ(send("40").integer("sendFloor"), 2500);

  // One day forward, so day 20833 is over and its result can be asked for. Another league or the
  // new day holds nothing for this machine.
  platform::settings().set("standins.clock_offset", 86'400.0);
  EXPECT_EQ(result("20833", "1").integer("GetScore"), 2500);
  EXPECT_EQ(result("20833", "1").time("time"), 1'800'086'400);
  EXPECT_TRUE(result("20833", "0").contains("DataDelete"));
  EXPECT_TRUE(result("20834", "1").contains("DataDelete"));
}

TEST_F(ServersTest, ATimedBattleRowThatIsNoNumberDoesNotCount) {
  // The columns have no type, so SQLite keeps 'high' as text, and 3000000000 does not fit into 32
  // bits. Read as zero or wrapped to a negative number, such a row would rank below floor 2, and
  // the rank would no longer equal the sum.
  Database(folder_ / "web.sqlite",
           "CREATE TABLE battles (machine, day, league, floor, PRIMARY KEY (machine, day, league));")
      .run("INSERT INTO battles VALUES ('6', 20833, 1, 'high'), ('7', 20833, 1, 3000000000)");
  const WebReply reply = ask(QORURL::url_TiRaSendFl, {{"s_mid", "5"}, {"s_floor", "2"}, {"s_league", "1"}});
  EXPECT_EQ(reply.integer("sendFloor"), 2);
  EXPECT_EQ(reply.integer("GetRank"), reply.integer("GetSum"));
}

TEST_F(ServersTest, ADamagedDatabaseFailsOnlyWhatNeedsIt) {
  // These bytes are no SQLite database. Handing out an id needs one, telling the time does not.
  platform::replaceFile(folder_ / "web.sqlite", Bytes(4096, 'x'));
  EXPECT_TRUE(ask(QORURL::url_GetMID181, {{"s_id", "111"}}).empty());
  EXPECT_EQ(ask(QORURL::url_GetTime).time("time"), 1'800'000'000);
}

TEST_F(ServersTest, TheBackendChecksWhoIsCalling) {
  const json mine = logIn("mine");
  const json theirs = logIn("theirs");
  EXPECT_EQ(logIn("mine")["PlayFabId"], mine["PlayFabId"]);
  EXPECT_NE(theirs["PlayFabId"], mine["PlayFabId"]);

  const std::string ticket = mine["SessionTicket"];
  const std::string token = mine["EntityToken"]["EntityToken"];
  // This call takes the session ticket, and the entity token in its place is refused.
  EXPECT_EQ(call(BackendCalls::kGetTime, ticket, {})["data"]["Time"], "2027-01-15T08:00:00Z");
  EXPECT_EQ(call(BackendCalls::kGetTime, token, {})["errorCode"], 1089);

  // Asks to upload a file for the entity of the given login. Sent with another account's token, it
  // must fail.
  const auto file = [](const json& login) {
    return json{{"Entity", login["EntityToken"]["Entity"]}, {"FileNames", {"f"}}};
  };
  EXPECT_EQ(call(BackendCalls::kInitiateUploads, token, file(theirs))["errorCode"], 1089);
  EXPECT_TRUE(call(BackendCalls::kInitiateUploads, token, file(mine)).contains("data"));
  // The first upload was begun and not finished, so a second one is turned away.
  EXPECT_EQ(call(BackendCalls::kInitiateUploads, token, file(mine))["errorCode"], 1350);
  // An upload address has to be handed out first; a made-up one is forbidden.
  EXPECT_EQ(backend_.handle({.method = platform::HttpRequest::Method::Put, .url = "/Upload/guessed"}).status, 403);
}

TEST(Services, RefuseNumbersOutOfTheirRange) {
  const TemporaryFolder folder;
  const platform::Home home(folder.path());
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  // NaN compares false with every number, so a check for "too low or too high" would let it
  // through.
  const std::pair<const char*, double> cases[] = {{"standins.clock_offset", kInfinite},
                                                  {"standins.clock_offset", std::nan("")},
                                                  {"standins.clock_offset", 1e300},
                                                  {"standins.ads.video_seconds", std::nan("")},
                                                  {"standins.ads.video_seconds", -1}};
  for (const auto& [setting, value] : cases) {
    // The old value is put back after each case, so that a throw can come from the setting under
    // test alone, and the message must name it.
    const double kept = platform::settings().number(setting);
    platform::settings().set(setting, value);
    EXPECT_THAT([] { Services services; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(setting)));
    platform::settings().set(setting, kept);
  }
  // With every setting restored the same constructor succeeds, which shows that the values caused
  // the throws.
  EXPECT_NO_THROW(Services());
}

}  // namespace
}  // namespace quarvel

/*
 * Covers the requests to the game's web server, from parsing a reply up to the ids, rankings and
 * reports built on it. Replies are forged by address where a test needs a bad or exact one;
 * otherwise the local service answers. Many checks count requests over the whole test, because
 * requests keeps growing until it is cleared. Waits sit just before or after a timer's end, so
 * changing one can alter what a test proves.
 */
#include "foundation/system/debug_switches.h"
#include "online/ids/network_id.h"
#include "online/ids/player_id.h"
#include "online/online_fixture.h"
#include "online/ranking/floor_times.h"
#include "online/ranking/histogram.h"
#include "online/reports/player_data_report.h"
#include "platform/device/settings.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using Counters = DataVIro81Wrapper;
using WebTest = OnlineTest;

TEST(WebReply, IsSplitIntoPairs) {
  using Pairs = decltype(WebReply::pairs);
  const auto read = [](std::string_view text, QORwww::BomIssue bom = QORwww::BomIssue::None) {
    return QORwww::CreateResDict(text, bom).pairs;
  };
  // Pairs split at the first equals sign, a later a replaces the earlier one, junk without an
  // equals sign is dropped, and k stays with an empty value.
  EXPECT_EQ(read("a=1&b=2=3&junk&k=&a=4"), (Pairs{{"a", "4"}, {"b", "2=3"}, {"k", ""}}));
  EXPECT_EQ(read("<html>"), Pairs());
  // The first key is stored both with and without the byte order mark, so a lookup works either
  // way.
  EXPECT_EQ(read("\uFEFFx=1&y=2", QORwww::BomIssue::ON_I0), (Pairs{{"x", "1"}, {"\uFEFFx", "1"}, {"y", "2"}}));
}

TEST(WebReply, TakesMalformedNumbersForAbsent) {
  EXPECT_EQ(parseNumber(" 1.5e3\n"), 1500);
  for (const char* bad : {"", "12x", "nan", "inf", "1e999"}) EXPECT_FALSE(parseNumber(bad)) << bad;
  // Integers allow no fraction, and 2147483648 is one more than a 32-bit int can hold.
  for (const char* bad : {"1.5", "2147483648"}) EXPECT_FALSE(parseInteger(bad)) << bad;
  // All 16 digits must survive, with no exponent or rounding, since ids of this size are sent as
  // text.
  EXPECT_EQ(wholeNumberText(4'746'240'000'123'456), "4746240000123456");
}

TEST_F(WebTest, ARefusalIsAnEmptyReplyAndTheDebugSwitchFailsAtOnce) {
  goOnline();
  // The varerror field outweighs the readable outstr beside it.
  forged["Ranking1"] = {200, "outstr=[1:1]&varerror=1"};
  std::optional<WebReply> reply;
  bool failed = false;
  const auto post = [&] {
    QORwww::POST([&](const WebReply& got) { reply = got; }, [&] { failed = true; }, QORURL::url_Ranking1);
  };
  post();
  // The answer never arrives inside the call to POST, but with the next frame.
  EXPECT_FALSE(reply);
  driver.frame();
  EXPECT_TRUE(reply && reply->empty() && !failed);

  DebugCheckBox::inst().isDebugDisabledNet = true;
  post();
  // With the switch on, the failure action runs inside the call and nothing is sent, so the count
  // of requests stays at one.
  EXPECT_TRUE(failed);
  EXPECT_EQ(sent("Ranking1").size(), 1u);
}

TEST_F(WebTest, AnActionThatThrowsCostsNoOtherRequestItsAnswer) {
  goOnline();
  bool answered = false;
  QORwww::POST([](const WebReply&) { throw std::runtime_error("the disk is full"); }, {}, QORURL::url_GetTime);
  QORwww::POST([&](const WebReply&) { answered = true; }, {}, QORURL::url_GetTime);
  driver.frame();
  EXPECT_TRUE(answered);
  // The exception is caught and logged, which accounts for this one error.
  expectedErrors = 1;
}

TEST_F(WebTest, ARequestWithoutFieldsIsAGet) {
  QORwww::POST({}, {}, "/plain", {}, QORwww::BomIssue::None);
  QORwww::POST({}, {}, "/plain", {{"a", "1"}}, QORwww::BomIssue::None);
  EXPECT_EQ(sent("/plain").at(0).method, Request::Method::Get);
  EXPECT_EQ(sent("/plain").at(1).method, Request::Method::Post);
}

TEST_F(WebTest, ResendsAreCountedOverTheWholeLifeOfAnEndpoint) {
  goOnline();
  forged["Ranking2"] = {503};
  // Allows one resend in the endpoint's whole life, not one for each POST.
  ReWWW endpoint(QORURL::url_Ranking2, 1);
  endpoint.SendDict = {{"s_type", "t1"}};
  int failures = 0;
  const auto count = [&](const std::optional<WebReply>& reply) { failures += !reply; };
  EXPECT_TRUE(endpoint.POST(count));
  driver.wait(0.9);
  // Refused because the first POST is still waiting for its resend. The count callback is not kept
  // either, so failures ends at 1 and not 2.
  EXPECT_FALSE(endpoint.POST(count));
  EXPECT_EQ(sent("Ranking2").size(), 1u);
  driver.wait(0.3);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(sent("Ranking2").at(1).form,
              ElementsAre(Pair("s_key", platform::settings().text("online.keys.ranking")), Pair("s_type", "t1")));

  // The resend has been used up, so this POST gets a single attempt: 2 + 1 = 3 requests in all.
  EXPECT_TRUE(endpoint.POST(count));
  driver.wait(3);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(sent("Ranking2").size(), 3u);
}

TEST_F(WebTest, AnEndpointThatIsGoneNeitherResendsNorAnswers) {
  goOnline();
  forged["Ranking2"] = {503};
  bool answered = false;
  {
    ReWWW endpoint(QORURL::url_Ranking2, 3);
    EXPECT_TRUE(endpoint.POST([&](const std::optional<WebReply>&) { answered = true; }));
    driver.wait(0.5);  // the first attempt has failed; the resend waits
  }
  {
    ReWWW endpoint(QORURL::url_Ranking2, 3);
    EXPECT_TRUE(endpoint.POST([&](const std::optional<WebReply>&) { answered = true; }));
  }  // before the first attempt comes back
  // Long enough for a resend to show. Each endpoint sent one request before it went away, and
  // neither its timer nor a late answer may reach the destroyed object.
  driver.wait(5);
  EXPECT_EQ(sent("Ranking2").size(), 2u);
  EXPECT_FALSE(answered);
}

TEST_F(WebTest, ThePlayerIdComesFromTheClockOrTheOldKey) {
  goOnline();
  // The driver's clock starts 474,624,000 seconds after 2012 began.
  EXPECT_NEAR(PlayerIDMana::GetID() / 1e6, 474'624'000, 5);

  KeyStoreLoad::Save(123456.0, "playerID");
  // Marks the id as unset, which makes GetID turn to the old key. It takes over the value and
  // deletes the key.
  Counters::playerID_pto1(-1);
  EXPECT_EQ(PlayerIDMana::GetID(), 123456);
  // The last two digits of 123456.
  EXPECT_EQ(PlayerIDMana::GetSaveCheckID(), 56);
  EXPECT_FALSE(KeyStoreSousa::FileCheck("playerID"));
}

TEST_F(WebTest, AnUnusableMachineIdIsAskedForAgainEveryMinute) {
  for (const char* bad : {"MID=0", "MID=nan"}) {
    forged["GetMID"] = {200, bad};
    driver.wait(61);
    // Zero and nan are both unusable, and -2 is what callers get meanwhile. Each wait of 61
    // seconds includes one new request.
    EXPECT_EQ(GetMIDMana::GetMID(false), -2) << bad;
  }
  EXPECT_EQ(PlayerIDMana::GetOutID(), "");
  forged["GetMID"] = {200, "MID=77"};
  driver.wait(61);
  EXPECT_EQ(PlayerIDMana::GetOutID(), "ID 77628");
}

TEST_F(WebTest, TheNetworkIdIsIssuedAndThenConfirmed) {
  goOnline();
  EXPECT_TRUE(sent("GetNID").empty());
  driver.wait(15);
  const std::vector<double>& nid = *SaveDataOnCloud::GetInst_ValChangeOF().nidA;
  // Index 1 holds the issued id, and index 3 becomes 1 once it is confirmed.
  EXPECT_GT(nid[1], 1);
  EXPECT_EQ(nid[3], 1);
  EXPECT_EQ(GetNIDMana::inst->GetNIDStr(), "-1");
  // The order of these checks matters: GetNIDStr gives -1 until IsMakedNID has been called, and
  // the stored id from then on.
  EXPECT_TRUE(GetNIDMana::inst->IsMakedNID());
  EXPECT_EQ(std::stod(GetNIDMana::inst->GetNIDStr()), nid[1]);
}

TEST_F(WebTest, OnlyAFasterMilestoneIsKeptAndReportsAreAMinuteApart) {
  goOnline();
  const auto reach = [](int floor, double playTime) {
    Counters::playTime_pto4(playTime);
    FloorTimeRankMana::UPDBestFloor(floor);
  };
  reach(500, 120.7);
  // Only 90.2 replaces the first time, stored as 90. 150 is slower, and 4.9 is turned down
  // although it is faster.
  for (const double playTime : {90.2, 150.0, 4.9}) reach(500, playTime);
  // Floor 700 is no milestone and leaves no entry. The first entry belongs to floor 100 and stays
  // 0.
  reach(700, 10);
  EXPECT_THAT(*SaveDataOnCloud::GetInst_ValChangeOF().FloorTime, ElementsAre(0, 90));
  // The first time was reported at once; the better one waits for the next report, a minute later.
  EXPECT_EQ(sent("FloorTime").size(), 1u);

  driver.away(60);
  reach(2000, 5000);
  EXPECT_THAT(sent("FloorTime").at(1).form,
              testing::IsSupersetOf({Pair("s_f100", "0"), Pair("s_f500", "90"), Pair("s_f2000", "5000")}));
}

TEST_F(WebTest, HistogramsAreCheckedAndCached) {
  using Histogram = RankingServerMana::Histogram;
  goOnline();
  const auto fetch = [this](RankingServerMana& ranking, const Endpoint& url) {
    // Starts with an impossible value, so a callback that never runs differs from both a failure
    // and a histogram.
    std::optional<Histogram> result = Histogram{{-1, -1}};
    ranking.GetRank([&](const Histogram* got, int, int) { result = got ? std::optional(*got) : std::nullopt; }, 7, 0,
                    url);
    driver.wait(2.5);
    return result;
  };
  RankingServerMana floors, times;
  // The last reply has two counts for 5 whose sum exceeds an int, so the whole reply is refused. A
  // negative count has the same effect.
  for (const platform::HttpResponse& bad : {platform::HttpResponse{500},
                                            {200, "other=1"},
                                            {200, "outstr=[a:b]"},
                                            {200, "outstr=[5:10,7:-2]"},
                                            {200, "outstr=[5:2147483647,5:1]"}}) {
    forged["Ranking"] = bad;
    EXPECT_EQ(fetch(floors, QORURL::url_Ranking1), std::nullopt);
  }
  // Counts for the same value are added, 10 + 1 = 11, and x is skipped. 9999 is out of range for
  // floors but valid for times.
  forged["Ranking"] = {200, "outstr=[5:10,6:3,x:1,5:1,9999:1]"};
  EXPECT_EQ(fetch(floors, QORURL::url_Ranking1), (Histogram{{5, 11}, {6, 3}}));
  EXPECT_EQ(fetch(times, QORURL::url_Ranking2), (Histogram{{5, 11}, {6, 3}, {9999, 1}}));

  requests.clear();
  // Answered from the cache without a request. The failures above were not cached, or the good
  // reply would never have been fetched.
  EXPECT_EQ(fetch(floors, QORURL::url_Ranking1), (Histogram{{5, 11}, {6, 3}}));
  EXPECT_TRUE(sent("Ranking").empty());
}

TEST_F(WebTest, PlayerDataIsReportedByItsTimers) {
  goOnline();
  driver.run("start\nwait 100");
  ServerPlayer181::Crystal使用();  // The full report takes this one's place.
  ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();
  driver.wait(150);
  // By the end 340 seconds have passed since the first call and 190 since this one. A single
  // report shows that the timer was moved, not doubled.
  ServerPlayer181::SendPlayerDataAndPlayerItem_OnTimer();  // Starts it anew.
  driver.wait(190);
  ASSERT_EQ(sent("var181/PlayerData").size(), 1u);
  EXPECT_THAT(sent("PlayerDataAndPlayer_Write").at(0).form,
              testing::AllOf(testing::SizeIs(18), Contains(Pair("s_var", "233"))));

  ServerPlayer181::Crystal使用();
  driver.wait(590);
  // 590 + 11 seconds after the first call the report is out, so this second call did not push it
  // back.
  ServerPlayer181::Crystal使用();  // Does not.
  EXPECT_EQ(sent("PlayerDataAndPlayerItem_Write").size(), 1u);
  EXPECT_TRUE(sent("PlayerData_Write").empty());
  driver.wait(11);
  EXPECT_EQ(sent("PlayerData_Write").size(), 1u);
}

}  // namespace
}  // namespace quarvel

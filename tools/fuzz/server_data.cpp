// The fuzzers of what servers send: replies and title data. Both feed a game that is in its battle.

#include <utility>

#include "battle/main_game.h"
#include "economy/ranking/network.h"
#include "economy/ranking/timed_battle.h"
#include "engine/application.h"
#include "fuzz/fuzzers.h"
#include "online/backend/request_layer.h"
#include "online/backend/title_data.h"
#include "online/ids/machine_id.h"
#include "online/ids/network_id.h"
#include "online/notices/server_info.h"
#include "online/ranking/histogram.h"
#include "online/time/server_time.h"
#include "platform/device/settings.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// Answers every request with one body. While it has none, the stand-ins answer, and what they say is kept.
class Wire : public platform::HttpClient {
 public:
  explicit Wire(Driver& driver) : driver_(driver) { platform::setHttpClient(this); }

  void send(platform::HttpRequest request, Callback done) override {
    if (forged) return waiting_.push_back(std::move(done));
    driver_.services().send(std::move(request), [this, done](const platform::HttpResponse& response) {
      heard.push_back(response.body);
      done(response);
    });
  }

  void poll() override {
    for (const Callback& done : std::exchange(waiting_, {})) done(*forged);
  }

  std::optional<platform::HttpResponse> forged;
  std::vector<std::string> heard;

 private:
  Driver& driver_;
  std::vector<Callback> waiting_;
};

constexpr auto ignore = [](const auto&...) {};

// A fresh one for each request: a forged login would leave it without its secrets.
TitleHandle title() {
  return std::make_shared<PlayFabTitleDataID>(PlayFabTitleDataID{
      .TitleId = platform::settings().text("online.backend_title"), .ClientSessionTicket = "t", .EntityToken = "e"});
}

TimeRankingMana& timedBattle() { return *MainGame::inst->object().getInChildren<TimeRankingMana>(); }

// Each makes the game ask for something, whether or not it already has it.
constexpr void (*kRequests[])() = {
    [] { PlayFabQorAPI::LoginWithCustomID(title(), "player", ignore, ignore); },
    [] { PlayFabQorAPI::GetTitleData(title(), ignore, ignore); },
    [] { PlayFabQorAPI::InitiateFileUploads(title(), "save", ignore, ignore); },
    [] { GetTIMEVer3::GetUnixTime_PlayFabAndQORServer(GetTIMEVer3::storeNetworkTime, ignore); },
    [] {
      ServerInfo::isInfoSend = false;
      ServerInfo::Send(MainGame::inst);
    },
    [] {
      DataVIro81Wrapper::MID_pto2(-1);
      GetMIDMana::GetMIDNet();
    },
    [] {
      SaveDataOnCloud::GetInst_ValChangeOF().nidA->assign(4, 0);
      GetNIDMana::inst->forget();
      GetNIDMana::inst->GetNID();
    },
    [] {
      static std::optional<RankingServerMana> ranking;
      ranking.emplace().GetRank(ignore, 50, 0, QORURL::url_Ranking1);
      for (int i = 0; i < 7; ++i) Application::frame(1.0 / 3);  // It waits before it asks.
    },
    [] { timedBattle().timeRankingStartPlay(TimeRankingMana::kTenMinutes); },
    [] {
      // Yesterday's result is still to be taken.
      TimeRankingMana::changeRecord() = {.lastEndBattleDayID = 1, .resOkDayID = 2};
      timedBattle().timeRankingNetworkMana->getRank_LastDayID_startWWW();
    },
    [] {
      timedBattle().timeRankingNetworkMana->forgetStanding();
      timedBattle().timeRankingNetworkMana->sendFloor_startWWW(50);
    },
};

}  // namespace

Fuzzer replyFuzzer(Driver& driver) {
  static Wire wire(driver);
  driver.run("set standins.web.message <b>Hello</b>\nstart\nwait 20");
  // The stand-in refuses those made-up secrets, so it gives no good answer to these two.
  Fuzzer fuzzer{{withChoice(1, R"({"data": {"Data": {"AD": "{}"}}})"),
                 withChoice(2, R"({"data": {"UploadDetails": [{"UploadUrl": "/upload"}]}})")}};
  for (size_t choice = 0; choice < std::size(kRequests); ++choice) {
    wire.heard.clear();
    kRequests[choice]();
    driver.wait(0.1);
    for (const std::string& body : wire.heard) fuzzer.seeds.push_back(withChoice(choice, body));
  }
  fuzzer.feed = [&driver](std::string_view input) {
    const size_t choice = takeChoice(input, 2 * std::size(kRequests));
    wire.forged = {.status = choice < std::size(kRequests) ? 200 : 400, .body = std::string(input)};
    kRequests[choice % std::size(kRequests)]();
    wire.poll();
    wire.poll();                                         // A request for the time falls back on a second server.
    timedBattle().timeRankingNetworkMana->rankUpdate();  // Without its usual delay.
    // Each reply may leave a window or a reward behind, and they would pile up.
    driver.back();
    SaveDataOnCloud::GetInst_ValChangeOF().NotGetGoldBoxLV2Stack->clear();
  };
  return fuzzer;
}

Fuzzer titleDataFuzzer(Driver& driver) {
  using TitleData = PlayFabGameMana_ContentTitleData;
  driver.run("start");
  const auto feed = [](std::string_view input) {
    const TextMap data = {{takeChoice(input, 2) == 0 ? "AD" : "VerUP", std::string(input)}};
    TitleData::AD::SetSaveInst(data);
    TitleData::VerUP::SetSaveInst(data);
    TitleData::AD::GetSetting();
    TitleData::VerUP::GetSetting();
  };
  return {{withChoice(0, R"({"Reward_Admob_ADF": 3, "Reward_MediationAds": 2})"),
           withChoice(1, R"({"Items": [{"IsBatu": 0, "NewAppVer": 100, "CheckUnixTime": 1.5e9}, {}]})")},
          feed};
}

}  // namespace quarvel

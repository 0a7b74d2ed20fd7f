// The whole game over real HTTP: libcurl on one side, the local services on a loopback port on the other.

#include <gmock/gmock.h>
#include <httplib.h>
#include <zip.h>

#include <thread>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "foundation/text/localisation.h"
#include "online/backend/backend_client.h"
#include "online/ids/machine_id.h"
#include "online/ranking/histogram.h"
#include "online/reports/problem_report.h"
#include "online/time/server_time.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "scenes/online/report_panel.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

using namespace std::chrono_literals;

// What the server does to every request. ErrorStatus and Oversized both carry a readable time, so
// a client that looked at the body alone would accept them.
enum class Fault { None, Refused, Hanging, ErrorStatus, Garbage, Oversized };

// Translates a request off the wire into the form that the local services take. Whatever is not a
// PUT becomes a POST, which is enough because the server registers handlers for these two. The URL
// is the bare path, without host or port.
platform::HttpRequest toLocal(const httplib::Request& wire) {
  using Method = platform::HttpRequest::Method;
  platform::HttpRequest request{.method = wire.method == "PUT" ? Method::Put : Method::Post,
                                .url = wire.path,
                                .headers = {wire.headers.begin(), wire.headers.end()},
                                .form = {wire.params.begin(), wire.params.end()},
                                .body = wire.body};
  // Multipart fields arrive among the files too, and a missing file name tells them apart. The
  // request has room for one file, so a later one would replace an earlier one.
  for (const auto& [name, part] : wire.files) {
    if (part.filename.empty()) {
      request.form.emplace_back(name, part.content);
    } else {
      request.file = {name, part.filename, part.content};
    }
  }
  return request;
}

class LoopbackTest : public GameTest {
 protected:
  // The order matters: the flag first releases handlers that hang in respond, or the join would
  // wait for them without end. Joining here, before any member is destroyed, keeps the server's
  // threads from touching a service that is gone. The thread is not joinable if serve was not
  // called or the fault is Refused.
  ~LoopbackTest() override {
    isOver_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  void serve(Fault fault) {
    const auto handler = [this, fault](const httplib::Request& request, httplib::Response& response) {
      const platform::HttpResponse answer = respond(fault, toLocal(request));
      response.status = answer.status;
      response.set_content(answer.body, "text/plain");
    };
    // One request per connection, so that an idle connection does not keep a worker of the server
    // busy.
    server_.Post(".*", handler).Put(".*", handler).set_keep_alive_max_count(1);
    // Nothing listens on port 1.
    const int port = fault == Fault::Refused ? 1 : server_.bind_to_any_port("127.0.0.1");
    const std::string address = fmt::format("http://127.0.0.1:{}", port);
    // libcurl takes proxies from the environment, and a proxy could not reach this loopback
    // address.
    setenv("no_proxy", "127.0.0.1", 1);
    for (const char* setting : {"online.main_server", "online.info_server", "online.backend"})
      platform::settings().set(setting, address);
    // Each request to a hanging server lasts until the client gives up, so a short limit keeps the
    // test short.
    if (fault == Fault::Hanging) platform::settings().set("online.timeout_seconds", 1);
    // The backend needs the address, which is known only after binding, and must exist before the
    // thread starts, since respond dereferences it.
    backend_.emplace(serverFolder_.path(), address);
    // The server's threads must not read a clock that the frames are moving.
    platform::deviceClock().unixTime = [now = world.unixTime] { return now; };
    if (fault == Fault::Refused) return;
    // serve returns once the server is running, because stop has no effect on one that is not yet
    // running and the destructor would then wait in vain.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  // Frames are simulated, but the network takes real time.
  void waitUntil(const std::function<bool()>& condition) {
    // The pause sits inside the condition, so every check gives the server's threads a millisecond
    // of real time.
    driver.waitUntil([&] { return std::this_thread::sleep_for(1ms), condition(); }, "the network", 600);
  }

  // Sends a report through a panel of its own and returns the final message. The panel shows "..."
  // while the request is under way, so any other text means that it has ended.
  std::string report(std::string_view text) {
    HuguaiHoukokuNet& panel = buildReportPanel(Scene::root().addChild("report", false));
    panel.houkokuOpen();
    panel.inputField->setText(text);
    panel.sousin();
    waitUntil([&] { return panel.result->text() != "..."; });
    return panel.result->text();
  }

  // Declared before the web server, which is constructed from its path.
  TemporaryFolder serverFolder_;

 private:
  // Runs on the server's worker threads. The faults answer before the lock, as they touch neither
  // service, and a hanging request must not block the others.
  platform::HttpResponse respond(Fault fault, const platform::HttpRequest& request) {
    while (fault == Fault::Hanging && !isOver_) std::this_thread::sleep_for(10ms);
    if (fault == Fault::ErrorStatus) return {503, "time=1800000000"};
    // The explicit length keeps the bytes after the embedded zero, where a plain literal would
    // end.
    if (fault == Fault::Garbage) return {200, std::string("\xff\0{[time=&MID=x&outstr=:&massage", 32)};
    if (fault == Fault::Oversized) return {200, "time=1800000000&" + std::string(2 << 20, 'x')};
    // Several workers may answer at once, while the two services are shared between them.
    const std::scoped_lock lock(mutex_);
    return LocalBackend::serves(request.url) ? backend_->handle(request) : web_.handle(request);
  }

  LocalWebServer web_{serverFolder_.path()};
  std::optional<LocalBackend> backend_;
  std::mutex mutex_;
  // Set by the test's thread and read by the server's.
  std::atomic<bool> isOver_ = false;
  httplib::Server server_;
  std::thread thread_;
};

TEST_F(LoopbackTest, TheGameLogsInUploadsAndReportsOverHttp) {
  serve(Fault::None);
  waitUntil([] { return PlayFabMana::IsLoginAndTitleData() && GetMIDMana::IsGet(); });

  // Empty until one of the callbacks runs, which tells a failed upload from one still under way.
  std::optional<bool> uploaded;
  PlayFabMana::StartAct_FilesSave([&] { uploaded = false; }, [&] { uploaded = true; });
  waitUntil([&] { return uploaded.has_value(); });
  EXPECT_EQ(uploaded, true);

  // Files that the archive must leave out: a picture, a large file, and a link that leads outside
  // the data folder.
  platform::replaceFile(home / "data/picture.PNG", Bytes(10));
  platform::replaceFile(home / "data/large", Bytes(100'000));
  platform::replaceFile(home / "private", Bytes(10));
  std::filesystem::create_symlink(home / "private", home / "data/link");
  // The first text has six characters and the second seven, and the second report alone brings an
  // archive. Characters count, not bytes: the first already takes 12 in UTF-8. The signs &=+ would
  // break the form if they were not escaped.
  EXPECT_EQ(report("六文字&=+"), L::g("報告あり"));
  EXPECT_EQ(report("七文字の&=+"), L::g("報告あり"));
  // The archive is built among the saved data and must be gone after sending.
  EXPECT_FALSE(exists(home / "data/aaa.zip"));

  const auto mails = Database(serverFolder_ / "web.sqlite", "").run("SELECT subject, message FROM reports");
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0][0], "Quarvel不具合報告:A,en,0," + GetMIDMana::GetMIDStr());
  EXPECT_THAT(mails[0][1], testing::EndsWith("\nAPI : 33\nFRE1: 10000MB\nFRE2: 10000MB\n六文字&=+"));
  EXPECT_THAT(mails[1][1], testing::EndsWith("七文字の&=+"));
  EXPECT_FALSE(exists(serverFolder_ / "reports/1.zip"));
  // ZIP_CHECKCONS adds stricter checks on opening, and zip_discard closes the archive without
  // writing to it.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open((serverFolder_ / "reports/2.zip").c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
  ASSERT_TRUE(archive);
  // The index of an entry is 0 or more, and -1 means that there is none.
  EXPECT_GE(zip_name_locate(archive.get(), "v9387", 0), 0);
  for (const char* leftOut : {"picture.PNG", "large", "link", "aaa.zip"})
    EXPECT_LT(zip_name_locate(archive.get(), leftOut, 0), 0) << leftOut;
}

class BrokenServerTest : public LoopbackTest, public testing::WithParamInterface<Fault> {};

// Starts the game against a faulty server and checks that both requests come back through their
// failure path, that no login or id results, and that the screen still offers its buttons.
TEST_P(BrokenServerTest, EveryRequestEndsAndTheGameIsPlayed) {
  serve(GetParam());
  driver.run("start");

  std::optional<bool> gotTime, gotRanking;
  GetTIMEVer3_NewTime優先::GetUnixTime([&](double) { gotTime = true; }, [&] { gotTime = false; });
  RankingServerMana ranking;
  // A null histogram is how the ranking reports a failure.
  ranking.GetRank([&](const auto* histogram, int, int) { gotRanking = histogram != nullptr; }, 1, 0,
                  QORURL::url_Ranking1);
  waitUntil([&] { return gotTime.has_value() && gotRanking.has_value(); });
  EXPECT_EQ(gotTime, false);
  EXPECT_EQ(gotRanking, false);
  // Any answer at all counts as a delivery.
  EXPECT_EQ(report("Nothing works."), GetParam() == Fault::Garbage ? L::g("報告あり") : L::g("送信エラ"));
  EXPECT_FALSE(PlayFabMana::IsLogin());
  EXPECT_FALSE(GetMIDMana::IsGet());
  driver.run("expect-button options");
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenServerTest,
                         testing::Values(Fault::Refused, Fault::Hanging, Fault::ErrorStatus, Fault::Garbage,
                                         Fault::Oversized));

}  // namespace
}  // namespace quarvel

/*
 * Sends forms to the web server and turns the answers into key=value pairs. Both POST forms and
 * POST_AndSendFile end in the local send, which sorts the outcome into the error action, an empty
 * reply for a refusal, or the pairs from CreateResDict. ReWWW sits on top: it holds one request,
 * repeats it after growing delays when the error action runs, and hands over the reply or nothing
 * at the end.
 */
#include "online/web/web_client.h"

#include <utility>

#include "engine/log.h"
#include "engine/tween.h"
#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "foundation/system/debug_switches.h"
#include "platform/storage/files.h"

namespace quarvel {
namespace {

constexpr float kFirstResendDelay = 1;
constexpr float kResendDelayGrowth = 0.5f;

// Takes the mark off a key that has it and puts it on one that has not, so a lookup succeeds
// whether or not the server's text began with a mark.
std::string toggleMark(std::string_view key) {
  constexpr std::string_view kMark = QORwww::kByteOrderMark;
  return key.starts_with(kMark) ? std::string(key.substr(kMark.size())) : std::string(kMark).append(key);
}

void send(QORwww::ResultAction resAct, QORwww::ErrorAction errorAct, platform::HttpRequest request,
          QORwww::BomIssue bomIssue) {
  if (DebugCheckBox::inst().isDebugDisabledNet) return NullSafe(errorAct);
  // A request to an endpoint carries at least its key and is therefore a POST; only the form for
  // any address can arrive here without fields.
  if (!request.form.empty()) request.method = platform::HttpRequest::Method::Post;
  platform::sendHttp(std::move(request), [=](const platform::HttpResponse& response) {
    if (!response.ok()) return NullSafe(errorAct);
    // The refusal text counts wherever it stands in the body, and the pairs around it are then
    // dropped. As this runs the result action, ReWWW does not resend after a refusal.
    const bool refused = response.body.find(QORwww::WWWSingleErrorStr) != std::string::npos;
    NullSafe(resAct, refused ? WebReply() : QORwww::CreateResDict(response.body, bomIssue));
  });
}

WebFields withRequestKey(const Endpoint& endpoint, WebFields fields) {
  fields.emplace(fields.begin(), "s_key", endpoint.requestKey());
  return fields;
}

}  // namespace

void QORwww::POST(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields) {
  POST(std::move(resAct), std::move(errorAct), endpoint.url(), withRequestKey(endpoint, std::move(fields)),
       BomIssue::ON_I0);
}

void QORwww::POST(ResultAction resAct, ErrorAction errorAct, std::string url, WebFields data, BomIssue bomIssue) {
  send(std::move(resAct), std::move(errorAct), {.url = std::move(url), .form = std::move(data)}, bomIssue);
}

void QORwww::POST_AndSendFile(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields,
                              const std::filesystem::path& bainariPass, std::string_view bainariKey) {
  std::optional<std::string> content;
  try {
    content = platform::readTextFile(bainariPass);
  } catch (const platform::ReadError& failure) {
    logWarning(failure.what());  // The send fails like one with no file.
  }
  // An unreadable file ends here before anything is sent, so the error action runs inside the
  // call.
  if (!content) return NullSafe(errorAct);
  fields.emplace_back("zip1", "hoge");  // Tells the server that a file follows.
  platform::HttpRequest request{.url = endpoint.url(), .form = withRequestKey(endpoint, std::move(fields))};
  request.file = {std::string(bainariKey), "a.zip", std::move(*content)};
  send(std::move(resAct), std::move(errorAct), std::move(request), BomIssue::ON_I0);
}

// With ON_I0, "a=1&b=x=y&c" files "a" with and without the mark, files "b" as "x=y" because the
// first "=" splits, and skips "c". When a key comes twice, the later value stays.
WebReply QORwww::CreateResDict(std::string_view text, BomIssue bomIssue) {
  WebReply reply;
  bool isFirst = true;
  for (const std::string_view pair : splitAt(text, '&')) {
    const bool filesTwice = bomIssue == BomIssue::ON_ALL || (bomIssue == BomIssue::ON_I0 && isFirst);
    // Cleared before the test for "=", so a first piece without one still uses up the place of the
    // first key.
    isFirst = false;
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = pair.substr(0, equals);
    const std::string_view value = pair.substr(equals + 1);
    reply.pairs[std::string(key)] = value;
    if (filesTwice) reply.pairs[toggleMark(key)] = value;
  }
  return reply;
}

bool ReWWW::POST(ResultAction resFunc) {
  // The two refusals differ: with the network switched off the action is called at once with
  // nothing, while during a running request the new action is dropped uncalled.
  if (DebugCheckBox::inst().isDebugDisabledNet) {
    NullSafe(resFunc, std::nullopt);
    return false;
  }
  if (isNow_) return false;
  resFunc_ = std::move(resFunc);
  isNow_ = true;
  attempt();
  return true;
}

void ReWWW::attempt() {
  // SendDict is read at each attempt, so a change made while a resend is waiting goes out with it.
  QORwww::POST(whileAlive(*this, [this](const WebReply& reply) { finish(reply); }),
               whileAlive(*this, [this] { attemptFailed(); }), url_, SendDict);
}

void ReWWW::attemptFailed() {
  if (errorTimes_ >= sikouTimeMax_) return finish(std::nullopt);
  // The delay uses the count before it is raised: 1 second, then 1.5, then 2. With a limit of 3 a
  // new object sends up to four times; once the limit is used up, a later request gets a single
  // attempt.
  delayedCall(*this, kFirstResendDelay + kResendDelayGrowth * errorTimes_++, [this] { attempt(); });
}

void ReWWW::finish(const std::optional<WebReply>& reply) {
  // Cleared before the action runs, so that the action already finds the object idle.
  isNow_ = false;
  NullSafe(resFunc_, reply);
}

}  // namespace quarvel

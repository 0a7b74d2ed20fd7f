#include "online/web/web_client.h"

#include <utility>

#include "engine/tween.h"
#include "foundation/actions.h"
#include "foundation/debug_switches.h"
#include "platform/files.h"

namespace quarvel {
namespace {

constexpr float kFirstResendDelay = 1;
constexpr float kResendDelayGrowth = 0.5f;

std::string toggleMark(std::string_view key) {
  constexpr std::string_view kMark = QORwww::kByteOrderMark;
  return key.starts_with(kMark) ? std::string(key.substr(kMark.size())) : std::string(kMark).append(key);
}

void post(QORwww::ResultAction resAct, QORwww::ErrorAction errorAct, const Endpoint& endpoint, WebFields fields,
          std::optional<platform::HttpFile> file) {
  if (DebugCheckBox::inst().isDebugDisabledNet) return NullSafe(errorAct);
  fields.emplace(fields.begin(), "s_key", endpoint.requestKey());
  const auto answered = [resAct, errorAct](const platform::HttpResponse& response) {
    if (!response.ok()) return NullSafe(errorAct);
    const bool refused = response.body.find(QORwww::WWWSingleErrorStr) != std::string::npos;
    NullSafe(resAct, refused ? WebReply() : QORwww::CreateResDict(response.body, QORwww::BomIssue::ON_I0));
  };
  platform::sendHttp({.method = platform::HttpRequest::Method::Post, .url = endpoint.url(), .form = std::move(fields), .file = std::move(file)}, answered);
}

}  // namespace

void QORwww::POST(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields) {
  post(std::move(resAct), std::move(errorAct), endpoint, std::move(fields), std::nullopt);
}

void QORwww::POST_AndSendFile(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields,
                              const std::filesystem::path& bainariPass, std::string_view bainariKey) {
  std::optional<std::string> content = platform::readTextFile(bainariPass);
  if (!content) return NullSafe(errorAct);
  fields.emplace_back("zip1", "hoge");  // Tells the server that a file follows.
  post(std::move(resAct), std::move(errorAct), endpoint, std::move(fields),
       platform::HttpFile{std::string(bainariKey), "a.zip", std::move(*content)});
}

WebReply QORwww::CreateResDict(std::string_view text, BomIssue bomIssue) {
  WebReply reply;
  bool isFirst = true;
  for (const std::string_view pair : splitAt(text, '&')) {
    const bool filesTwice = bomIssue == BomIssue::ON_ALL || (bomIssue == BomIssue::ON_I0 && isFirst);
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
  QORwww::POST([this](const WebReply& reply) { finish(reply); }, [this] { attemptFailed(); }, url_, SendDict);
}

void ReWWW::attemptFailed() {
  if (errorTimes_ >= sikouTimeMax_) return finish(std::nullopt);
  delayedCall(kFirstResendDelay + kResendDelayGrowth * errorTimes_++, [this] { attempt(); });
}

void ReWWW::finish(const std::optional<WebReply>& reply) {
  isNow_ = false;
  NullSafe(resFunc_, reply);
}

}  // namespace quarvel

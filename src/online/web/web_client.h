#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/ref.h"
#include "online/web/endpoints.h"
#include "online/web/reply.h"
#include "platform/network/http.h"

namespace quarvel {

using WebFields = platform::HttpFields;

// The client of the game's own web server: a form goes out, key=value pairs come back. Exactly one of a request's two
// actions runs, on a later frame; only with the debug switch `isDebugDisabledNet` does the error action run at once.
// Either action may be empty. A request that the server refuses gives the result action an empty reply.
class QORwww {
 public:
  // Which keys are filed a second time with their byte-order mark toggled: none, the first, or all.
  enum class BomIssue { None, ON_I0, ON_ALL };
  using ResultAction = std::function<void(const WebReply&)>;
  using ErrorAction = std::function<void()>;

  static constexpr std::string_view WWWSingleErrorStr = "varerror=";
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  // Posts the endpoint's request key as "s_key", followed by `fields`.
  static void POST(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields = {});
  // Any address, without a request key. With no fields this is a plain GET.
  static void POST(ResultAction resAct, ErrorAction errorAct, std::string url, WebFields data, BomIssue bomIssue);
  // To an endpoint, with a file as the part `bainariKey` (bainari: binary). A file that cannot be read is an error, at
  // once.
  static void POST_AndSendFile(ResultAction resAct, ErrorAction errorAct, const Endpoint& endpoint, WebFields fields,
                               const std::filesystem::path& bainariPass, std::string_view bainariKey);

  static WebReply CreateResDict(std::string_view text, BomIssue bomIssue);
};

// One endpoint with one request at a time, which is sent again after a transport error. The resends are counted over
// the object's whole life. A request ends with the object: its reply and its resend are dropped.
class ReWWW : public Trackable {
 public:
  // Gets nothing when the last attempt has failed.
  using ResultAction = std::function<void(const std::optional<WebReply>&)>;

  ReWWW(const Endpoint& url, int sikouTimeMax) : url_(url), sikouTimeMax_(sikouTimeMax) {}

  // False when nothing was sent.
  [[nodiscard]] bool POST(ResultAction resFunc);
  bool IsNow() const { return isNow_; }

  WebFields SendDict;

 private:
  void attempt();
  void attemptFailed();
  void finish(const std::optional<WebReply>& reply);

  Endpoint url_;
  int sikouTimeMax_;  // Sikou: attempt. The most resends.
  int errorTimes_ = 0;
  bool isNow_ = false;
  ResultAction resFunc_;
};

}  // namespace quarvel

#include "online/ids/machine_id.h"

#include <tuple>
#include <vector>

#include "engine/frame_time.h"
#include "engine/lasting.h"
#include "engine/log.h"
#include "online/ids/player_id.h"
#include "online/web/web_client.h"
#include "save/counters.h"

namespace quarvel {
namespace {

constexpr double kNeverAsked = -1;
constexpr double kAsked = -2;
constexpr float kRetrySeconds = 60;

struct Request {
  ReWWW reWWW{QORURL::url_GetMID181, 1};
  // Never emptied: whoever has been told of a failure also hears of the later success.
  std::vector<std::function<void(double)>> funcList;
};

void receive(const std::optional<WebReply>& reply) {
  const double id = reply ? reply->number("MID").value_or(0) : 0;
  const bool issued = id >= 1;
  if (issued) {
    DataVIro81Wrapper::MID_pto2(id);
    DataVIro81Wrapper::Save();
  }
  for (const auto& func : std::vector(lasting<Request>().funcList)) func(issued ? id : -1);
}

}  // namespace

double GetMIDMana::GetMID(bool isNet) {
  if (DataVIro81Wrapper::MID_pto2() == kNeverAsked) DataVIro81Wrapper::MID_pto2(kAsked);
  if (isNet) GetMIDNet();
  return DataVIro81Wrapper::MID_pto2();
}

std::string GetMIDMana::GetMIDStr() {
  if (!IsGet()) logError("MID未取得でStrは取得できない");
  return wholeNumberText(GetMID(false));
}

void GetMIDMana::GetMIDNet(std::function<void(double)> func) {
  if (IsGet()) return;
  Request& request = lasting<Request>();
  if (func) request.funcList.push_back(std::move(func));
  request.reWWW.SendDict = {{"s_id", wholeNumberText(PlayerIDMana::GetID())}};
  // A request already on its way tells the new listener too, and a cut network tells it at once.
  std::ignore = request.reWWW.POST(receive);
}

void GetMIDMana::update() {
  if (IsGet()) return;
  MIDNotGet_ReGetTime_ += Time::deltaTime();
  if (MIDNotGet_ReGetTime_ <= kRetrySeconds || lasting<Request>().reWWW.IsNow()) return;
  GetMID(true);
  MIDNotGet_ReGetTime_ = 0;
}

}  // namespace quarvel

/*
 * Sends the info request and acts on its reply. A failure starts `ReSend`, which waits and calls
 * `Send` again, while a reply goes to `Receive`, whose `isInfoSend` flag ends the cycle. Both
 * callbacks are bound to the life of the `MainGame` that was passed in.
 */
#include "online/notices/server_info.h"

#include "app/system_data.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "engine/while_alive.h"
#include "foundation/text/localisation.h"
#include "online/ids/machine_id.h"
#include "online/ids/player_id.h"
#include "online/notices/update_notice.h"
#include "online/time/time_poller.h"
#include "online/web/web_client.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr double kResendSeconds = 10;
// What the server writes for a value that it has nothing for.
constexpr std::string_view kNone = "0";

bool has(const WebReply& reply, std::string_view key) {
  const std::string value = reply.text(key);
  return !value.empty() && value != kNone;
}

}  // namespace

void ServerInfo::Send(MainGame* mainC) {
  // The flag is set by an answer and not by sending, so a retry gets past this check.
  if (isInfoSend) return;
  WebFields fields = {{"s_lan", std::to_string(L::gcountryNum)},
                      {"s_id", wholeNumberText(PlayerIDMana::GetID())},
                      {"s_os", SystemData::GetOSStr()},
                      {"s_var", std::to_string(MainParameMana::currentVarInt)}};
  // Left out while there is no machine id, since `GetMIDStr` would log an error.
  if (GetMIDMana::IsGet()) fields.emplace_back("s_mid", GetMIDMana::GetMIDStr());
  QORwww::POST(whileAlive(*mainC, [mainC](const WebReply& reply) { Receive(*mainC, reply); }),
               whileAlive(*mainC, [mainC] { spawn(*mainC, ReSend(mainC)); }), QORURL::url_Info210, std::move(fields));
}

Task<> ServerInfo::ReSend(MainGame* mainC) {
  co_await seconds(kResendSeconds);
  Send(mainC);
}

void ServerInfo::Receive(MainGame& mainC, const WebReply& reply) {
  isInfoSend = true;
  // A message takes precedence, and news of an app in the same reply is then passed over.
  if (has(reply, "massage")) {
    mainC.windowUIMana->onMessegeWindow(
        reply.integer("messageID").value_or(0), reply.integer("messageHyouziTImes").value_or(1), reply.text("massage"),
        reply.text("massageButton", kNone), reply.text("massageButtonNO", kNone), reply.text("massageURL", kNone));
  } else if (has(reply, "newAppURL") && UNM_AppUpd_AppNew_Mess::inst) {
    // Without a count `onTimes` is 0, and `NewAppOpen` shows nothing.
    UNM_AppUpd_AppNew_Mess::inst->NewAppOpen(reply.text("newAppURL"), reply.integer("newApp").value_or(0));
  }
  // This switch and the time below are taken from the reply whether or not it brought a message.
  if (const std::optional<int> reports = reply.integer("reBugHoukoku"))
    mainC.mainParaMana->setErrorBugHoukokuServer(*reports);
  if (const std::optional<double> time = reply.time("time")) GetTIMEVer2::StaticReceiveNetUnixTimeFrom外部(*time);
}

}  // namespace quarvel

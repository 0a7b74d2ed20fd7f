/*
 * Drives the panel in which a problem report is typed and mailed. houkokuOpen empties the panel
 * and unlocks the button, update rewrites the two clocks through TimeUPD about four times a
 * second, and sousin turns the typed text into a ReportMail. Sending locks the button until
 * houkokuOpen runs again, so a new report needs the panel to be opened anew.
 */
#include "online/reports/problem_report.h"

#include <fmt/format.h>

#include "economy/items/inventory.h"
#include "engine/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/while_alive.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/ids/machine_id.h"
#include "online/reports/report_mail.h"
#include "online/time/server_time.h"
#include "online/web/reply.h"

namespace quarvel {
namespace {

// A text shorter than 3 is ignored without a message, one of 3 to 6 goes alone, and one of 7 or
// more takes the archive along.
constexpr int kShortestText = 3;
constexpr int kShortestTextWithArchive = 7;
constexpr float kClockInterval = 0.25f;

std::string localTimeOfDay(double unixTime) {
  return QORTime::GetTimeFromtDataTime(QORTime::FromUnixTime(unixTime + QORTime::GetTimeZoneOffSetSec()));
}

}  // namespace

void HuguaiHoukokuNet::start() {
  setumeiText->setText(L::gTMP("不具合や"));
  sousinButtonText->setText(L::gTMP("送信"));
}

void HuguaiHoukokuNet::houkokuOpen() {
  result->setText("");
  result->object().setActive(false);
  inputField->setText("");
  sousinButton->interactable = true;
  TimeUPD();
}

void HuguaiHoukokuNet::update() {
  time_ += Time::deltaTime();
  if (time_ <= kClockInterval) return;
  time_ = 0;
  TimeUPD();
}

void HuguaiHoukokuNet::TimeUPD() {
  const double netTime = GetTIMEVer3::GetUnixTime().value_or(0);
  // Without a usable network time both rows are blanked, as a 0 would be shown as a time in 1970.
  if (netTime <= 0) return timeCheckText->setText("");
  timeCheckText->setText(fmt::format("NET TIME \t{}\n<size=19>LOCAL TIME</size>\t{}", localTimeOfDay(netTime),
                                     localTimeOfDay(QORTime::GetNowTime())));
}

void HuguaiHoukokuNet::sousin() {
  const int length = QORStr::length(inputField->text());
  if (length < kShortestText) return;
  const std::string machineId = wholeNumberText(GetMIDMana::GetMID(true));
  const ReportMail mail{
      .subject = fmt::format("Quarvel不具合報告:{},{},{},{}", ReportMail::platformLetter(), L::GetContryStr(),
                             ItemFuncExtends::GetItemIdTypeSum(), machineId),
      .message = ReportMail::diagnosticLines() + inputField->text(),
      .machineId = machineId,
      .withArchive = length >= kShortestTextWithArchive,
  };
  // Before sending, which may fail at once.
  inputField->setText("");
  // The dots must be set before the send: a failure to write the archive runs the action inside
  // the call, and its error text would otherwise be overwritten.
  result->object().setActive(true);
  result->setText("...");
  sousinButton->interactable = false;
  mail.send(
      whileAlive(*this, [this](bool delivered) { result->setText(delivered ? L::g("報告あり") : L::g("送信エラ")); }));
}

}  // namespace quarvel

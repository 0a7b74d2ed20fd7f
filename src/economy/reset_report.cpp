/*
 * Compares the trace of a game reset with the expected one and mails a report for each deviating
 * trace that this device has not reported yet.
 */
#include "economy/reset_report.h"

#include "economy/items/inventory.h"
#include "foundation/text/localisation.h"
#include "online/ids/machine_id.h"
#include "online/reports/report_mail.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {

void reportResetTrace(const std::string& trace, bool stepFailed) {
  constexpr int kLastFloorWithArchive = 2000;
  const auto& reported = *SaveDataNoCloud::GetInst_ValChangeOF().bugReportCheck;
  // A matching trace ends here even if stepFailed is true.
  if (trace == kExpectedResetTrace || std::ranges::count(reported, trace) > 0) return;
  // Noted before the mail goes out, so a trace gets one attempt whatever becomes of it.
  SaveDataNoCloud::GetInst_ValChangeON().bugReportCheck->push_back(trace);

  // The subject reads "Quarvel reset bug".
  const ReportMail mail{
      .subject = fmt::format("Quarvelリセットバグ,{}:{},{},{},{}", trace.size(), ReportMail::platformLetter(),
                             AppSystemDataInit::AppVerInt, L::GetContryStr(), ItemFuncExtends::GetItemIdTypeSum()),
      .message = ReportMail::diagnosticLines() + "\n214:" + trace + (stepFailed ? "\nError" : ""),
      .machineId = GetMIDMana::IsGet() ? GetMIDMana::GetMIDStr() : "",
      .withArchive = DataVIro81Wrapper::bestFloorSum_gei6() <= kLastFloorWithArchive,
  };
  // The machine ID is left blank if there is none yet, and the archive goes along up to and
  // including a floor sum of 2000.
  mail.send();
}

}  // namespace quarvel

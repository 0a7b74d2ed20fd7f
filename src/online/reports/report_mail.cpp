/*
 * Builds and posts a mail to the developers, with a ZIP of the data folder if asked.
 * diagnosticLines gathers the text that a caller may put before its message. send prepares one
 * closing step for success and failure, then posts the fields alone or writes the archive first
 * and posts it with them. Whichever way it ends, that closing step removes the archive and tells
 * the caller.
 */
#include "online/reports/report_mail.h"

#include <fmt/format.h>

#include <tuple>

#include "app/system_data.h"
#include "economy/items/inventory.h"
#include "engine/log.h"
#include "engine/text/number_format.h"
#include "foundation/actions.h"
#include "foundation/system/zip.h"
#include "foundation/text/localisation.h"
#include "online/ids/machine_id.h"
#include "online/ids/player_id.h"
#include "online/web/web_client.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

using platform::OperatingSystem;

constexpr int kDiagnosedItem = 46;
constexpr int kArchiveLevel = 8;
constexpr std::int64_t kArchivedFileLimit = 71'680;

// Turns a std::runtime_error, and what derives from it such as a filesystem error, into a logged
// warning and false, so that send can report a plain failure. Other exceptions pass through.
bool writeArchive(const std::filesystem::path& archive) {
  try {
    // The archive lies inside the very folder that is packed, so one left by an earlier report has
    // to go before the packing starts.
    std::ignore = platform::removeFile(archive);  // the archive is made afresh in any case
    QoZip::CompressDirectoryToZip(platform::dataFolder(), archive, kArchiveLevel,
                                  {".js", ".jar", ".exe", ".bat", ".png", ".jpeg", ".gif", ".nomedia", ".mp4", ".jpg"},
                                  kArchivedFileLimit);
    return true;
  } catch (const std::runtime_error& fault) {
    logWarning(fault.what());
    return false;
  }
}

// The number tells the systems apart: one that is neither iOS nor Android also gets the name
// Android, but with a 0.
std::string_view systemText(OperatingSystem system) {
  if (system == OperatingSystem::IOS) return "1,iOS";
  return system == OperatingSystem::Android ? "2,Android" : "0,Android";
}

}  // namespace

std::string_view ReportMail::platformLetter() { return platform::device().system == OperatingSystem::IOS ? "I" : "A"; }

std::string ReportMail::diagnosticLines() {
  const platform::Device& device = platform::device();
  std::string lines;
  // Pads the label to four characters so that the colons line up: "ID" with 5 gives "ID  : 5", and
  // "FRE2" is followed by its colon directly.
  const auto add = [&lines](std::string_view label, const auto& value) {
    lines += fmt::format("{:4}: {}\n", label, value);
  };
  add("ID", wholeNumberText(PlayerIDMana::GetID()));
  add("MID", wholeNumberText(GetMIDMana::GetMID(true)));
  add("PID", SaveDatMediator::GetPID_PlayFabUID());
  add("BID", device.applicationId);
  add("OS", systemText(device.system));
  add("L", fmt::format("{},{}", L::gcountryNum, L::GetContryStr()));
  add("RL", platform::languageName(device.language));
  add("V", fmt::format("{} First{} MAX{}", AppSystemDataInit::AppVerInt, AppSystemDataInit::GetFirstVer(),
                       AppSystemDataInit::GetMaxVer()));
  add("DM", fmt::format("[{}][{}]", device.model, device.systemDescription));
  add("LvFK", ItemFuncExtends::GetItemLV(kDiagnosedItem));
  add("CBF", DataVIro81Wrapper::bestFloor_bfo0());
  add("SBF", DataVIro81Wrapper::bestFloorSum_gei6());
  add("Ite", ItemFuncExtends::GetItemIdTypeSum());
  add("ItLv", SaveDatMediator::GetSumItemLv());
  // These two entries exist on Android alone, so a reader of the mail must go by the labels and
  // not by the position of a line.
  if (device.system == OperatingSystem::Android) {
    add("API", SystemData::GetAndroidAPI());
    add("FRE1", formatNumber(SystemData::GetAkiryouryouMB()) + "MB");
  }
  add("FRE2", fmt::format("{}MB", Corvi::Storage::GetFreeDiscSpaceMB()));
  return lines;
}

void ReportMail::send(std::function<void(bool)> done) const {
  const std::filesystem::path archive = platform::dataFolder() / "aaa.zip";
  // Holds copies of the path and of `done`, because the mail may be a local of the caller that is
  // gone when the answer comes.
  const auto finish = [archive, done](bool delivered) {
    std::ignore = platform::removeFile(archive);  // one that stays is made afresh by the next report
    NullSafe(done, delivered);
  };
  // std::bind drops the reply that a ResultAction is given, which lets the same closing step serve
  // both actions.
  const QORwww::ResultAction answered = std::bind(finish, true);
  const QORwww::ErrorAction failed = std::bind(finish, false);
  const WebFields fields = {{"subject", subject},
                            {"message", message},
                            {"mid", machineId},
                            {"s_time", wholeNumberText(QORTime::GetNowTime())}};
  if (!withArchive) return QORwww::POST(answered, failed, QORURL::url_SendMail210, fields);
  // Calling the closing step here also removes an archive that was only partly written.
  if (!writeArchive(archive)) return failed();
  // The file is read into memory before this call returns, so the closing step can delete it
  // without harm to the running request.
  QORwww::POST_AndSendFile(answered, failed, QORURL::url_SendMail210, fields, archive, "zip5");
}

}  // namespace quarvel

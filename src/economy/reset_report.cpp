#include "economy/reset_report.h"

#include "app/system_data.h"
#include "economy/items/inventory.h"
#include "engine/log.h"
#include "engine/text/number_format.h"
#include "foundation/clock.h"
#include "foundation/ids.h"
#include "foundation/localisation.h"
#include "foundation/zip.h"
#include "online/player_ids.h"
#include "online/web/web_client.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/save_data.h"

namespace quarvel {

namespace {

using platform::OperatingSystem;

constexpr int kLastFloorWithArchive = 2000;
constexpr int kCompressionLevel = 8;
constexpr std::int64_t kLargestPackedFile = 70 * 1024;

bool runsOn(OperatingSystem system) { return platform::device().system == system; }

std::string machineId() { return GetMIDMana::GetMIDStr(true); }

std::string subject(const std::string& trace) {
  return fmt::format("Quarvelリセットバグ,{}:{},{},{},{}", trace.size(), runsOn(OperatingSystem::IOS) ? "I" : "A",
                     AppSystemDataInit::AppVerInt, L::GetContryStr(), ItemFuncExtends::GetItemIdTypeSum());
}

std::string message(const std::string& trace, bool stepFailed) {
  const platform::Device& device = platform::device();
  std::string text;
  const auto line = [&text](std::string_view label, const auto& value) {
    text += fmt::format("{:<4}: {}\n", label, value);
  };

  line("ID", formatNumber(PlayerIDMana::GetID()));
  line("MID", machineId());
  line("PID", SaveDatMediator::GetPID_PlayFabUID());
  line("BID", device.applicationId);
  line("OS", runsOn(OperatingSystem::IOS) ? "1,iOS" : runsOn(OperatingSystem::Android) ? "2,Android" : "0,Android");
  line("L", fmt::format("{},{}", L::gcountryNum, L::GetContryStr()));
  line("RL", platform::languageName(device.language));
  line("V", fmt::format("{} First{} MAX{}", AppSystemDataInit::AppVerInt, AppSystemDataInit::GetFirstVer(),
                        AppSystemDataInit::GetMaxVer()));
  line("DM", fmt::format("[{}][{}]", device.model, device.systemDescription));
  line("LvFK", ItemFuncExtends::GetItemLV(ItemID::i46ファイアーソード));
  line("CBF", DataVIro81Wrapper::bestFloor_bfo0());
  line("SBF", DataVIro81Wrapper::bestFloorSum_gei6());
  line("Ite", ItemFuncExtends::GetItemIdTypeSum());
  line("ItLv", SaveDatMediator::GetSumItemLv());
  if (runsOn(OperatingSystem::Android)) {
    line("API", SystemData::GetAndroidAPI());
    line("FRE1", formatNumber(SystemData::GetAkiryouryouMB()) + "MB");
  }
  line("FRE2", fmt::format("{}MB", Corvi::Storage::GetFreeDiscSpaceMB()));
  return text + "\n214:" + trace + (stepFailed ? "\nError" : "");
}

// An upload that fails leaves the archive behind, to be replaced by the next report's.
void postWithArchive(WebFields fields) {
  const std::filesystem::path archive = platform::dataFolder() / "aaa.zip";
  const auto removeArchive = [archive] {
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
  };
  removeArchive();
  QoZip::CompressDirectoryToZip(platform::dataFolder(), archive, kCompressionLevel,
                                {".js", ".jar", ".exe", ".bat", ".png", ".jpeg", ".gif", ".nomedia", ".mp4", ".jpg"},
                                kLargestPackedFile);
  QORwww::POST_AndSendFile([removeArchive](const WebReply&) { removeArchive(); }, {}, QORURL::url_SendMail210,
                           std::move(fields), archive, "zip5");
}

}  // namespace

void reportResetTrace(const std::string& trace, bool stepFailed) {
  const auto& reported = *SaveDataNoCloud::GetInst_ValChangeOF().bugReportCheck;
  if (trace == kExpectedResetTrace || std::ranges::count(reported, trace) > 0) return;
  SaveDataNoCloud::GetInst_ValChangeON().bugReportCheck->push_back(trace);

  WebFields fields = {{"subject", subject(trace)},
                      {"message", message(trace, stepFailed)},
                      {"mid", machineId()},
                      {"s_time", formatNumber(QORTime::getNowTime())}};
  if (DataVIro81Wrapper::bestFloorSum_gei6() > kLastFloorWithArchive) {
    QORwww::POST({}, {}, QORURL::url_SendMail210, std::move(fields));
  } else {
    runGuarded([&fields] { postWithArchive(std::move(fields)); });
  }
}

}  // namespace quarvel

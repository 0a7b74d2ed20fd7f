/*
 * Takes a backup or a restore from the tap on the title's button to its stored result. The tap
 * fetches the network time, and that one value travels on: it is compared with the device clock
 * and the cool-down stamps, and becomes the new stamp on success. Confirmed work runs as a
 * coroutine that raises the wall, waits and hands over to the saved-game store. Loaded data comes
 * back through loadComp, which reads it in full and shows it beside the live save. Nothing is
 * replaced until the player agrees and hukugensuru runs.
 */
#include "online/backup/backup_flow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "app/audio/sound_effects.h"
#include "app/error_popups.h"
#include "app/title/title_buttons.h"
#include "app/title/title_popup.h"
#include "economy/items/inventory.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/while_alive.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/backup/backup_text.h"
#include "online/backup/backup_view.h"
#include "online/ids/machine_id.h"
#include "online/ids/network_id.h"
#include "online/time/server_time.h"
#include "platform/storage/files.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/legacy/conversion.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using LoadState = CloudSaveLoadViewMana::LoadState;

constexpr std::string_view kStampsKey = "cslt";
// Cool-downs are in seconds, as the stamps are Unix times: 50 minutes for a backup and 5 hours for
// a restore.
constexpr double kBackupCoolDown = 3000;
constexpr double kRestoreCoolDown = 18'000;
constexpr double kStartDelay = 2;

constexpr float kChoiceHeight = 180;
constexpr float kBackupConfirmationHeight = 360;
constexpr float kMessageHeight = 400;
constexpr float kRestoreConfirmationHeight = 440;
constexpr float kPreviewWidth = 620;
constexpr float kPreviewHeight = 780;

// The warnings of a restore take more lines in Spanish, Indonesian and French.
float withRoomForWarnings(float height) { return L::LZ(height, 0, 0, 0, 0, 60, 0, 0); }

std::vector<double> loadStamps() { return KeyStoreVarIro::LoadDoubleArray(2, kStampsKey); }

// A lost stamp only shortens a cool-down, which is no reason to break off the flow; but the player hears of it, as
// the next saves may fail too.
void saveStamps(const std::vector<double>& stamps) {
  // std::system_error derives from std::runtime_error, so it has to be caught first; the other way
  // round, its error code would never reach the pop-up.
  try {
    KeyStoreLoad::Save(stamps, kStampsKey);
  } catch (const std::system_error& failure) {
    logWarning(fmt::format("the time of the backup or restore was not kept: {}", failure.what()));
    ErrorInfoPop::StorageError(failure.code().value());
  } catch (const std::runtime_error& failure) {
    logWarning(fmt::format("the time of the backup or restore was not kept: {}", failure.what()));
    // A plain runtime_error carries no code, so the general input/output error is reported.
    ErrorInfoPop::StorageError(EIO);
  }
}

// The cloud record's file as it was before a restore, to be put back when the device record cannot follow it.
struct CloudFileBefore {
  // Members are initialised in the order of their declaration, so the path has to stay above the
  // bytes that are read from it.
  std::filesystem::path file = SaveDataOnCloud::mana().sub.filePath;
  std::optional<Bytes> bytes = readBytes(file);

  static std::optional<Bytes> readBytes(const std::filesystem::path& file) {
    try {
      return file.empty() ? std::nullopt : platform::readFile(file);
    } catch (const platform::ReadError&) {
      return std::nullopt;
    }
  }

  // Failures are logged and not thrown, because the caller still has to report the failed restore
  // to the player afterwards.
  void putBack() const {
    try {
      if (bytes) {
        platform::replaceFile(file, *bytes);
      } else if (!platform::removeFile(file)) {
        // removeFile reports failure by its result; throwing brings it to the same handler as a
        // failed replacement.
        throw std::runtime_error("cannot remove " + file.string());
      }
    } catch (const std::runtime_error& failure) {
      logError(fmt::format("the restored cloud record could not be taken back: {}", failure.what()));
    }
  }
};

// A stamp of 0 counts as no stamp and passes at once. Otherwise the wait must be strictly over:
// with a backup stamped at 1,800,000,000, a time of 1,800,003,000 is still refused and
// 1,800,003,001 passes.
bool hasCooledDown(CloudSaveLoadTimeType type, double coolDown, double time) {
  const double last = CloudSaveLoadMana::GetCloudSaveLoadTime_Get(type);
  return last == 0 || time > last + coolDown;
}

void releaseTitle() { TitleMana::SetTitleType(TitleMana::TitleType::画面タップ可能); }

std::string restoreWarnings() {
  return fmt::format("{}\n{}\n{}\n{}\n", L::g("他の携帯でバックアップしたデータを復元"), L::g("現在の端末のデータは削"),
                     L::g("必要な時以外は復元しな"), L::g("復元すると新ダン"));
}

std::string line(std::string_view label, const auto& value) {
  return L::labelled(label, fmt::format("{}", value)) + "\n";
}

// The backup's time is stored as "2027/1/15 8:0:11"; it is shown in the language's form. Text of another shape, from
// an older or a foreign backup, is shown as it stands.
std::string shownTime(const std::string& stored) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, end = 0;
  // %n stores how many characters were read and does not count towards the 6. Comparing it with
  // the length rejects trailing text: "2027/1/15 8:0:11" ends at 16 of 16, while the same text
  // followed by " PM" also yields six numbers but ends at 16 of 19.
  const bool read =
      std::sscanf(stored.c_str(), "%d/%d/%d %d:%d:%d%n", &year, &month, &day, &hour, &minute, &second, &end) == 6 &&
      end == std::ssize(stored);
  // sscanf accepts numbers outside a calendar's ranges, so they are checked before they reach the
  // language's date form; a month of 13 falls back to the stored text.
  const bool valid = read && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour < 24 &&
                     minute >= 0 && minute < 60 && second >= 0 && second < 60;
  return valid ? L::dateTime(year, month, day, hour, minute, second) : stored;
}

std::string progressLines(const BackupSummary& save) {
  // A legacy backup keeps the dots in its version while the device's number has none. Removing
  // them lets the player compare the two, as 1.2.3 becomes 123.
  return line(L::g("ゲームのバージョン"), QORStr::Rep(save.versionText, ".", "")) +
         line(L::g("装備アイテム"), save.itemKinds) +
         line(L::g("プレイ時間"), L::duration(counterToInt(save.playTime))) + line(L::g("最上階"), save.bestFloor);
}

// The device's side is collected from the live values on each call and put in the same structure
// as the backup, so that progressLines lays both out alike.
std::string comparisonWith(const BackupSummary& backup) {
  const BackupSummary device{.versionText = std::to_string(AppSystemDataInit::AppVerInt),
                             .itemKinds = ItemFuncExtends::GetItemIdTypeSum(),
                             .playTime = DataVIro81Wrapper::playTimePlusSum(),
                             .bestFloor = DataVIro81Wrapper::bestFloorOrBestFloorSum()};
  return fmt::format("<size=87%>{}\n--- {} ---\n{}{}\n\n--- {} ---\n{}", restoreWarnings(),
                     L::g("保存したバックアップ"), line(L::g("日時"), shownTime(backup.time)), progressLines(backup),
                     L::g("現在の端末"), progressLines(device));
}

}  // namespace

// The order of the enumerators is the stored layout, the backup's stamp at index 0 and the
// restore's at 1. Reordering them would swap the stamps that players already have.
double CloudSaveLoadMana::GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType type) {
  return loadStamps()[static_cast<int>(type)];
}

// Both stamps share one stored array, so it is loaded and written back whole to keep the other
// stamp.
void CloudSaveLoadMana::SetCloudSaveLoadTime_復元バックアップ成功(double time, CloudSaveLoadTimeType type) {
  std::vector<double> stamps = loadStamps();
  stamps[static_cast<int>(type)] = time;
  saveStamps(stamps);
}

// A stamp ahead of the network time would stretch its cool-down by the difference. Clamping starts
// the normal wait from now instead: stamps of 500 and 900 at time 600 become 500 and 600.
void CloudSaveLoadMana::SetCloudSaveLoadTime_保存された時間が先を行き過ぎてるありえない数値修正(double time) {
  std::vector<double> stamps = loadStamps();
  // When no stamp lies ahead, nothing is written, which spares the storage on an ordinary tap.
  if (std::ranges::max(stamps) <= time) return;
  for (double& stamp : stamps) stamp = std::min(time, stamp);
  saveStamps(stamps);
}

// The wall stays up from the start of the work until its outcome is closed, so checking it along
// with the pop-up keeps a second backup or restore from starting beside a running one.
bool CloudSaveLoadMana::IsBackupButtonON() const {
  return saveDataVIroMana->itemHikitugiInit && !titlePopWindow->object().activeSelf() &&
         !cloudSaveLoadViewMana->titleCommonBlackBackWall->object().activeSelf();
}

// An empty text also goes to init as a flag that there is none, as in the choice between backup
// and restore. The close function gives the title its taps back.
void CloudSaveLoadMana::openDialog(std::string_view title, std::string_view text, float height) {
  titlePopWindow->init(!text.empty(), height);
  titlePopWindow->title(title);
  titlePopWindow->setumei(text);
  titlePopWindow->AddCloseFunc(releaseTitle);
}

// selectBackup and selectHukugen close the pop-up as their own first step, so goAhead is passed on
// without a close around it.
void CloudSaveLoadMana::confirm(const std::string& title, std::string_view text, const std::string& goAheadLabel,
                                float height, std::function<void()> goAhead) {
  openDialog(title, text, height);
  titlePopWindow->button(
      goAheadLabel, std::move(goAhead), L::g("閉じる"), [this] { titlePopWindow->closeButonON(); }, true);
}

void CloudSaveLoadMana::refuse(std::string_view title, std::string_view text) {
  openDialog(title, text, kMessageHeight);
  titlePopWindow->button(
      L::g("閉じる"), [this] { titlePopWindow->closeButonON(); }, true);
}

void CloudSaveLoadMana::backupButtonON() {
  if (!IsBackupButtonON()) return;
  AudioSound::Sound_System_Ok();
  // Both ids are needed before the flow goes on. The number in the message tells this refusal from
  // a failed time request, which shows 910.
  if (!GetMIDMana::IsGet() || SaveDatMediator::GetPID_PlayFabUID().empty()) {
    return refuse("", L::g("インターネットに接続して") + "\n Error 768");
  }
  // Raised before the request is made, so that even an immediate answer finds the flag set and
  // clears it.
  isGetTimeLoading = true;
  // Both outcomes end in the same method, a failure as an empty optional. whileAlive drops the
  // answer if this component is gone by then.
  GetTIMEVer3_NewTime優先::GetUnixTime(whileAlive(*this, [this](double time) { receiveBackupButtonON(time); }),
                                       whileAlive(*this, [this] { receiveBackupButtonON(std::nullopt); }));
}

// The order matters: the device clock is compared with the network time before any stamp is
// touched, and the stamps are pulled back before a cool-down is judged. The buttons capture the
// time by value, since they are pressed after this call has returned.
void CloudSaveLoadMana::receiveBackupButtonON(std::optional<double> time) {
  isGetTimeLoading = false;
  if (!time) return refuse("", L::g("インターネットに接続して") + "\n Error 910");
  if (QORTime::CheckRightTime(QORTime::GetNowTime(), *time)) return refuse("", L::g("端末の時刻が正しくない"));
  SetCloudSaveLoadTime_保存された時間が先を行き過ぎてるありえない数値修正(*time);
  openDialog("", "", kChoiceHeight);
  titlePopWindow->button(
      L::g("バックアップ_する"), [this, time] { backupKakunin1(*time); }, L::g("復元"),
      [this, time] { hukugenKakunin1(*time); }, false);
}

// The cool-down is judged only once the player has picked this side, and by its own stamp, so a
// recent backup does not stand in the way of a restore.
void CloudSaveLoadMana::backupKakunin1(double time) {
  AudioSound::Sound_System_Ok();
  const std::string& title = L::g("バックアップ");
  if (!hasCooledDown(CloudSaveLoadTimeType::前回のバックアップ時間, kBackupCoolDown, time)) {
    return refuse(title, L::g("短時間に連続でバックアップできません。") + "\n" + L::g("しばらくお待ちください"));
  }
  confirm(title, L::g("バックアップします。"), L::g("バックアップ_する"), kBackupConfirmationHeight,
          [this, time] { spawn(*this, selectBackup(time)); });
}

void CloudSaveLoadMana::hukugenKakunin1(double time) {
  AudioSound::Sound_System_Ok();
  const std::string& title = L::g("復元");
  if (!hasCooledDown(CloudSaveLoadTimeType::前回の復元時間, kRestoreCoolDown, time)) {
    return refuse(title, L::g("短時間に連続で復元できません。") + "\n" + L::g("しばらくお待ちください"));
  }
  confirm(title, restoreWarnings(), title, withRoomForWarnings(kRestoreConfirmationHeight),
          [this, time] { spawn(*this, selectHukugen(time)); });
}

// Closing the pop-up gives the title back its taps, but from here on the wall keeps them away.
Task<> CloudSaveLoadMana::selectBackup(double time) {
  titlePopWindow->closeButonON();
  cloudSaveLoadViewMana->startState(CloudSaveLoadViewMana::Work::BackingUp);
  co_await seconds(kStartDelay);
  // The data string is built after the wait, so it holds the save as it is at that moment, though
  // its time is still the one fetched at the tap.
  savedGames_.playService_And_Save(DataStrSaveLoad::hozon(time), time);
}

Task<> CloudSaveLoadMana::selectHukugen(double time) {
  titlePopWindow->closeButonON();
  cloudSaveLoadViewMana->startState(CloudSaveLoadViewMana::Work::Restoring);
  co_await seconds(kStartDelay);
  // The store hands back only the data, so the time is bound here; it becomes the restore's stamp
  // at the very end.
  savedGames_.playService_And_Load([this, time](const std::string& data) { loadComp(data, time); });
}

void CloudSaveLoadMana::loadComp(const std::string& data, double time) {
  std::string text;
  BackupSummary summary;
  // Bad data shows itself in several exceptions: std::runtime_error from the explicit checks,
  // std::out_of_range from at() on a short counter list, std::bad_optional_access from value() on
  // a missing one. Catching std::exception turns them into one outcome.
  try {
    text = DataStrSaveLoad::kaitou(data);
    summary = DataStrSaveLoad::GetPre(text);
  } catch (const std::exception& fault) {
    logWarning(fmt::format("the backup cannot be read: {}", fault.what()));
    return cloudSaveLoadViewMana->loadState(LoadState::Broken);
  }
  // The highest version in the backup decides, not the last one. An app at 120 goes on with a
  // backup of 120, but asks for an update at 121.
  if (AppSystemDataInit::AppVerInt < summary.highestVersion)
    return cloudSaveLoadViewMana->loadState(LoadState::NeedsUpdate);

  titlePopWindow->init(true, kPreviewWidth, withRoomForWarnings(kPreviewHeight), false);
  titlePopWindow->setumei(comparisonWith(summary));
  // The unpacked text is copied into the button, as it must outlive this call until the player
  // answers.
  titlePopWindow->button(
      L::g("復元する"), [this, time, text] { hukugensuru(time, text); }, L::g("復元しない"),
      [this] { cloudSaveLoadViewMana->loadState(LoadState::Declined); }, true);
}

// The preview has read the whole backup, so applying it cannot fail halfway.
// A restore is whole or not at all: when the device record cannot be written after the cloud record, the cloud
// record's file is put back as it was.
void CloudSaveLoadMana::hukugensuru(double time, const std::string& text) {
  // Has to be taken before hukugen, which itself saves the cloud record; afterwards the old
  // content might already be replaced.
  const CloudFileBefore before;
  DataStrSaveLoad::hukugen(text);
  AppSystemDataInit::HukugenGoKyouseiDataReset();
  saveDataVIroMana->HukugenGoKyouseiDataReset();
  if (GetNIDMana::inst) GetNIDMana::inst->forget();
  // The error state is read before and after the cloud save. cloudWritten holds only when it was
  // clear both times, so an error seen further down then comes from the device record, the case in
  // which the cloud file must go back.
  const bool couldSave = !SaveManaStaticCommonClass::IsOnesSaveError();
  SaveDataOnCloud::mana().Save(DataSaveType::Fast);
  const bool cloudWritten = couldSave && !SaveManaStaticCommonClass::IsOnesSaveError();
  SaveDataNoCloud::mana().Save(DataSaveType::Fast);
  // The storage message is showing then, and the next launch will find the old save.
  if (SaveManaStaticCommonClass::IsOnesSaveError()) {
    if (cloudWritten) before.putBack();
    return cloudSaveLoadViewMana->loadState(LoadState::Failed);
  }
  // Stamped only after both saves went through, so a failed restore starts no cool-down.
  SetCloudSaveLoadTime_復元バックアップ成功(time, CloudSaveLoadTimeType::前回の復元時間);
  cloudSaveLoadViewMana->loadState(LoadState::Restored);
}

}  // namespace quarvel

/*
 * Copies the cloud record to the player's file store on the backend at growing intervals. The
 * timer runs down while the player is logged in and the saves are available, then asks
 * `PlayFabMana`, which leads to `FilesSave`. That skips a record without new writes and otherwise
 * hands the zipped data to an `Upload`, whose steps follow one another as callbacks. On either
 * outcome the upload frees the file lock first, and then its action clears the running flag.
 */
#include "online/backend/file_backup.h"

#include <fmt/format.h>

#include "engine/task.h"
#include "foundation/actions.h"
#include "foundation/system/log.h"
#include "online/backend/backend_client.h"
#include "online/backend/requests.h"
#include "platform/network/http.h"
#include "save/counters.h"
#include "save/files/save_registry.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

constexpr const char* BackupFileName = "b213";
constexpr double kInterval = 6000;
constexpr double kIntervalGrowth = 100;

// Floor 30 still waits 7200 seconds, 31 to 300 wait 3600, and from 301 on it is 1800.
double firstWait(int bestFloor) {
  if (bestFloor <= 30) return 7200;
  return bestFloor <= 300 ? 3600 : 1800;
}

bool GlobalFileLock = false;

constexpr int kPendingRetries = 3;
constexpr float kPendingRetrySeconds = 2.5f;  // as for a failed login, and longer with each try

// One upload. The requests on their way keep it alive.
struct Upload : std::enable_shared_from_this<Upload> {
  template <class Step>
  auto then(Step step) {
    // The bound callback holds a shared pointer, which is what keeps the upload alive between
    // steps. It therefore has to be created by `make_shared`, as in `UploadFile`.
    return std::bind_front(step, shared_from_this());
  }

  void initiate() {
    PlayFabQorAPI::InitiateFileUploads(title, fileName, then(&Upload::put), then(&Upload::initiateFailed));
  }

  // An upload that an earlier run left open is aborted and begun again, after a pause that grows, a few times.
  void initiateFailed(const PlayFabError& error) {
    if (error.code != PlayFabErrorCode::EntityFileOperationPending || pendingRetries >= kPendingRetries) {
      return fail(error);
    }
    // Counted up before the multiplication, so the pauses are 2.5, 5 and 7.5 seconds; a fourth
    // pending answer fails the upload.
    spawn(abortAfter(shared_from_this(), kPendingRetrySeconds * static_cast<float>(++pendingRetries)));
  }

  // Static, with the pointer taken by value: the coroutine then owns a share of the upload during
  // the pause, when no request holds one.
  static Task<> abortAfter(std::shared_ptr<Upload> upload, float pause) {
    co_await seconds(pause);
    PlayFabQorAPI::AbortFileUploads(upload->title, upload->fileName, upload->then(&Upload::initiate),
                                    upload->then(&Upload::fail));
  }

  void put(const std::string& url) {
    platform::sendHttp({.method = platform::HttpRequest::Method::Put,
                        .url = url,
                        .headers = {{"Content-Type", "application/octet-stream"}},
                        .body = toText(payload)},
                       then(&Upload::finalize));
  }

  void finalize(const platform::HttpResponse& response) {
    if (response.ok())
      return PlayFabQorAPI::FinalizeFileUploads(title, fileName, then(&Upload::succeed), then(&Upload::fail));
    QORLog::SystemOther(fmt::format("[Backup] Error: status {} {}", response.status, response.error));
    fail({});
  }

  void succeed() {
    // Unlocked before the action runs, so the action finds the lock free.
    GlobalFileLock = false;
    NullSafe(successAct);
  }

  void fail(const PlayFabError& error) {
    GlobalFileLock = false;
    NullSafe(errorAct, error);
  }

  int pendingRetries = 0;
  TitleHandle title;
  std::string fileName;
  Bytes payload;
  PlayFabQorAPI::Failed errorAct;
  PlayFabQorAPI::Done successAct;
};

}  // namespace

void PlayFabGameMana_BackupTimingMana::ReInit() {
  BackupTimer = firstWait(DataVIro81Wrapper::bestFloorOrBestFloorSum());
}

void PlayFabGameMana_BackupTimingMana::UPD(float dtime) {
  if (!PlayFabMana::IsLogin() || !SaveDataMana::IsAvailable()) return;
  BackupTimer -= dtime;
  if (BackupTimer > 0) return;
  // Set whether or not `FilesSave` finds anything to send. The waits run 6000, 6100, 6200 seconds;
  // `ReInit` resets the timer but not the count.
  BackupTimer = kInterval + kIntervalGrowth * BackupCount++;
  PlayFabMana::StartAct_FilesSave({}, {});
}

void PlayFabGameMana_ActTool_CloudFilesMana::FilesSave(const TitleHandle& titleDataID, std::function<void()> errorAct,
                                                       std::function<void()> successAct) {
  const int saveCount = SaveDataOnCloud::mana().GetSaveCount();
  if (isBackupStop || isBackupRunning || !mayWriteToBackend() || saveCount == tempSaveCount) return;
  // Noted before the upload, so a failed one is not repeated until the record has been written
  // again.
  tempSaveCount = saveCount;
  isBackupRunning = true;

  const auto succeeded = [successAct] {
    isBackupRunning = false;
    NullSafe(successAct);
  };
  const auto failed = [errorAct](const PlayFabError& error) {
    // `NotAuthorized` ends backups for the rest of the run, since `FilesSave` then returns before
    // it can reach this line again.
    isBackupStop = error.code == PlayFabErrorCode::NotAuthorized;
    isBackupRunning = false;
    NullSafe(errorAct);
  };
  try {
    PlayFabMana_ActTool_CloudFilesMana_Write::UploadFile(titleDataID, BackupFileName,
                                                         SaveDataOnCloud::mana().GetZipRawData(), failed, succeeded);
  } catch (const std::runtime_error& fault) {
    // An exception while the upload is being started, such as for a missing entity token, is
    // treated as a refusal and so stops backups too.
    failed({PlayFabErrorCode::NotAuthorized, fault.what()});
  }
}

void PlayFabMana_ActTool_CloudFilesMana_Write::UploadFile(const TitleHandle& titleDataID, std::string fileName,
                                                          Bytes zipRawDataBytes, PlayFabQorAPI::Failed errorAct,
                                                          PlayFabQorAPI::Done successAct) {
  if (GlobalFileLock) return;
  const auto upload = std::make_shared<Upload>();
  upload->title = titleDataID;
  upload->fileName = std::move(fileName);
  upload->payload = std::move(zipRawDataBytes);
  upload->errorAct = std::move(errorAct);
  upload->successAct = std::move(successAct);
  upload->initiate();
  // Set after `initiate` has returned: if that throws, no callback would come to release the lock.
  GlobalFileLock = true;
}

}  // namespace quarvel

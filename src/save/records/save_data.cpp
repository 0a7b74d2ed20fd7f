/*
 * Loads the two records and turns requests to save them into file writes. A request either writes
 * at once or sets a flag that the frame callbacks UPD and LUPD act on; both routes to the main
 * file end in SaveFuncOverride, which writes when the record is marked as changed. The first
 * failed write sets state shared by both records, and later attempts then show the storage error
 * instead of writing. A shared mutex keeps a frame's write and the signal thread's last save
 * apart.
 */
#include "save/records/save_data.h"

#include <cerrno>
#include <system_error>

#include "app/error_popups.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "foundation/scene/frame_callbacks.h"
#include "platform/storage/folders.h"
#include "save/files/codec.h"

namespace quarvel {
namespace {

// Without a data folder the name alone would point into the working directory.
std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name) {
  return folder.empty() ? folder : folder / name;
}

}  // namespace

template <class T>
SaveV2ManaSub<T>::SaveV2ManaSub(std::string_view fileName, std::string_view backupName)
    : saveDirectory(platform::dataFolder()),
      filePath(fileIn(saveDirectory, fileName)),
      fileBackupPath(fileIn(saveDirectory, backupName)) {}

template <class T>
void SaveV2ManaSub<T>::AfterInit(T& record) {
  data = &record;
  // Both callbacks hold this pointer, so the object must stay at its address while they are
  // registered.
  QORUpdate::AddUPD([this] { UPD(); });
  QORUpdate::AddLUPD([this] { LUPD(); });
}

template <class T>
void SaveV2ManaSub<T>::Save(DataSaveType saveType) {
  switch (saveType) {
    case DataSaveType::Slowフラグが建っているならLUPDを実行:
      if (!isSlowSave) break;
      [[fallthrough]];
    case DataSaveType::LUPD:
      saveTime = 0;
      isLUPDSave = true;
      break;
    case DataSaveType::Fast:
      SaveFuncOverride();
      break;
    case DataSaveType::Backup:
      writeBackup();
      break;
    default:
      // Further slow requests leave saveTime alone, so a steady stream of them cannot postpone the
      // write.
      isSlowSave = true;
  }
}

template <class T>
void SaveV2ManaSub<T>::UPD() {
  if (!isSlowSave) return;
  saveTime += Time::deltaTime();
  // With frames of 0.5 seconds, the eighth one reaches 4.0 and writes.
  if (saveTime >= slowTime) SaveFuncOverride();
}

template <class T>
void SaveV2ManaSub<T>::LUPD() {
  if (isLUPDSave) SaveFuncOverride();
}

// One attempt serves every pending request.
template <class T>
void SaveV2ManaSub<T>::SaveFuncOverride() {
  isLUPDSave = false;
  isSlowSave = false;
  saveTime = 0;
  // An unmarked record drops its pending requests here. The mark is cleared before the attempt, so
  // after a failure nothing more happens until the record is marked anew.
  if (!std::exchange(isSaveOK, false)) return;
  data->BeforeSave();

  if (!SaveManaStaticCommonClass::IsOnesSaveError()) {
    ++saveCount;
    try {
      const std::lock_guard writing(SaveManaStaticCommonClass::writing);
      SaveManaMessePackV2<T>::Save(*data, saveDirectory, filePath);
      return;
    } catch (const std::system_error& failure) {
      // std::system_error derives from std::runtime_error, so it must be caught first or its error
      // code would be lost.
      stop(failure.what(), failure.code().value());
    } catch (const std::runtime_error& failure) {
      stop(failure.what(), EIO);
    }
  }
  ErrorInfoPop::StorageError(SaveManaStaticCommonClass::SaveErrorNumber());
}

template <class T>
void SaveV2ManaSub<T>::stop(std::string_view why, int error) {
  logWarning(fmt::format("Saving has stopped: {}", why));
  SaveManaMessePackV2<T>::StopSave();
  SaveManaStaticCommonClass::SaveError(error);
}

// A failed backup stops nothing and shows nothing: the main file is what the player's game stands on.
template <class T>
void SaveV2ManaSub<T>::writeBackup() {
  try {
    const std::lock_guard writing(SaveManaStaticCommonClass::writing);
    // The change mark and the pending requests stay as they are, so the main file still gets its
    // own write.
    SaveManaMessePackV2<T>::Save(*data, saveDirectory, fileBackupPath);
  } catch (const std::runtime_error& failure) {
    logWarning(fmt::format("No backup was written: {}", failure.what()));
  }
}

// On the signal thread. The main thread is stuck, so the record holds still; and the program ends right after, so
// nothing here needs to be kept in step.
template <class T>
void SaveV2ManaSub<T>::writeAtOnce() {
  if (!data || SaveManaStaticCommonClass::IsOnesSaveError()) return;
  try {
    data->BeforeSave();
    SaveManaMessePackV2<T>::Save(*data, saveDirectory, filePath);
  } catch (const std::runtime_error& failure) {
    logWarning(fmt::format("The last save failed: {}", failure.what()));
  }
}

bool SaveManaStaticCommonClass::SaveAllAtOnce() {
  // The stuck main thread may hold this mutex in mid-write, and waiting for it might not end. One
  // lock covers both records.
  const std::unique_lock held(writing, std::try_to_lock);
  if (!held.owns_lock()) return false;
  SaveDataOnCloud::mana().sub.writeAtOnce();
  SaveDataNoCloud::mana().sub.writeAtOnce();
  return true;
}

template <class T>
SaveV2Mana<T>::SaveV2Mana(std::string_view fileName, std::string_view backupName) : sub(fileName, backupName) {
  if (std::optional<T> stored = SaveManaMessePackV2<T>::Load(sub.filePath, sub.fileBackupPath)) {
    inst = std::move(*stored);
  } else {
    inst.DataInit();
  }
  // Needed after a load as well as after DataInit, and before AfterInit, so that the callbacks
  // start with a filled record.
  inst.RunInit();
  sub.AfterInit(inst);
}

template <class T>
Bytes SaveV2Mana<T>::GetRawData() const {
  return SaveManaMessePackV2<T>::GetRawData(inst);
}

template <class T>
Bytes SaveV2Mana<T>::GetZipRawData() const {
  return SaveManaMessePackV2<T>::GetZipRawData(inst);
}

template <class T>
T SaveV2Mana<T>::ForcedLoad_CreateClass(ByteView rawData) {
  return SaveManaMessePackV2<T>::ForcedLoad(rawData);
}

// The member templates are defined in this source file, so another record type needs its own
// instantiations here.
template class SaveV2ManaSub<SaveV2Data_OnCloud>;
template class SaveV2ManaSub<SaveV2Data_NoCloud>;
template class SaveV2Mana<SaveV2Data_OnCloud>;
template class SaveV2Mana<SaveV2Data_NoCloud>;

SaveV2Mana<SaveV2Data_OnCloud>& SaveDataOnCloud::mana() {
  // The names pick the main and the backup file; with different ones, existing saves would not be
  // found.
  static SaveV2Mana<SaveV2Data_OnCloud> container("v9387", "v3897");
  return container;
}

SaveV2Mana<SaveV2Data_NoCloud>& SaveDataNoCloud::mana() {
  static SaveV2Mana<SaveV2Data_NoCloud> container("v9987", "v7789");
  return container;
}

}  // namespace quarvel

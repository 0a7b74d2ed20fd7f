#pragma once

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/data/bytes.h"
#include "save/records/records.h"

namespace quarvel {

// When a save request is served. Only `Backup` writes a record that is not marked as changed.
enum class DataSaveType {
  LUPD = 0,    // At this frame's late update.
  Fast = 1,    // Now.
  Slow = 2,    // Four seconds after the first pending slow request.
  Backup = 3,  // Now, to the backup file.
  // "If a slow write is pending, do it at this frame's late update."
  Slowフラグが建っているならLUPDを実行 = 4,
};

// Remembers a failed write. From then on neither record is written, so that the two files stay in step.
class SaveManaStaticCommonClass {
 public:
  // `error` is the errno value of the failure, which picks the message.
  static void SaveError(int error = EIO) {
    isSaveError = true;
    saveErrorNumber = error;
  }
  static bool IsOnesSaveError() { return isSaveError; }
  static int SaveErrorNumber() { return saveErrorNumber; }

  // For a quit that cannot wait for the stuck main thread (Application::saveAtOnce): writes both records as they
  // are, with no pop-up, unless a write is under way or saving has stopped. False when a write was under way.
  static bool SaveAllAtOnce();

  // Held by whoever writes a record's file.
  static inline std::mutex writing;

 private:
  static inline bool isSaveError = false;
  static inline int saveErrorNumber = 0;
};

// Turns the save requests of one record into writes.
template <class T>
class SaveV2ManaSub {
 public:
  SaveV2ManaSub(std::string_view fileName, std::string_view backupName);

  // Starts serving requests for `record`, which must live for the rest of the run.
  void AfterInit(T& record);
  void Save(DataSaveType saveType);
  // The main file, now, as the record is, with no pop-up. The caller holds `SaveManaStaticCommonClass::writing`.
  void writeAtOnce();

  const std::filesystem::path saveDirectory;
  const std::filesystem::path filePath;
  const std::filesystem::path fileBackupPath;
  bool isSaveOK = false;  // The record has changed since the last write attempt.
  int saveCount = 0;

 private:
  static constexpr float slowTime = 4.0f;

  void UPD();
  void LUPD();
  void SaveFuncOverride();
  void stop(std::string_view why, int error);
  void writeBackup();

  T* data = nullptr;
  bool isLUPDSave = false;
  bool isSlowSave = false;
  float saveTime = 0;  // Seconds since the pending slow request.
};

// Owns one record for the whole run: loads or creates it, tracks whether it has changed and takes its save requests.
template <class T>
class SaveV2Mana {
 public:
  SaveV2Mana(std::string_view fileName, std::string_view backupName);
  SaveV2Mana(const SaveV2Mana&) = delete;
  SaveV2Mana& operator=(const SaveV2Mana&) = delete;

  // The record, marked as changed.
  T& GetInst_ValChangeON() {
    ManualValChangeON();
    return inst;
  }
  // The record, unmarked: a change made through it is written only if something else marks the record.
  T& GetInst_ValChangeOF() { return inst; }
  void ManualValChangeON() { sub.isSaveOK = true; }

  void Save(DataSaveType saveType) { sub.Save(saveType); }
  // Attempts to write the main file in this run, failed ones included.
  int GetSaveCount() const { return sub.saveCount; }

  // Plain MessagePack.
  Bytes GetRawData() const;
  // The bytes of the record's file.
  Bytes GetZipRawData() const;
  // A separate record read from plain MessagePack; throws when the bytes do not fit.
  static T ForcedLoad_CreateClass(ByteView rawData);

  SaveV2ManaSub<T> sub;
  T inst;
};

// The cloud record. It is loaded on first use.
class SaveDataOnCloud {
 public:
  static SaveV2Mana<SaveV2Data_OnCloud>& mana();
  static SaveV2Data_OnCloud& GetInst_ValChangeON() { return mana().GetInst_ValChangeON(); }
  static SaveV2Data_OnCloud& GetInst_ValChangeOF() { return mana().inst; }
};

// The device record. It is loaded on first use.
class SaveDataNoCloud {
 public:
  static SaveV2Mana<SaveV2Data_NoCloud>& mana();
  static SaveV2Data_NoCloud& GetInst_ValChangeON() { return mana().GetInst_ValChangeON(); }
  static SaveV2Data_NoCloud& GetInst_ValChangeOF() { return mana().inst; }
};

}  // namespace quarvel

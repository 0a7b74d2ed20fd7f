#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/data/bytes.h"
#include "platform/storage/files.h"
#include "save/records/records.h"

namespace quarvel {

// A save file that the loads of this run could not use, and what became of it. Nothing is written over it while it is
// where it was: it is moved into `unreadable/` in the home first, and a write that cannot move it fails.
struct UnusableFile {
  std::filesystem::path file;
  // The system could not read it. Only a backup file beside a good main file gets here: any other stops the load.
  // Without it, the file was read and its bytes make no record.
  std::optional<platform::ReadError> readError;
  // A backup file that the game writes again: only the cloud record's. The device record's is only ever read, and
  // one that cannot be read is left where it is.
  bool isWrittenAgain = false;
  std::optional<std::filesystem::path> keptAs;  // its path in `unreadable/`, once it has moved
};

// Every such file of this run, in the order in which they were found.
const std::vector<UnusableFile>& unusableFiles();
// Moves into `unreadable/`, by a rename that keeps their bytes, those that have to go: the damaged files and the
// backups that the game writes again. Each is tried twice; one that cannot be moved stays where it is and is tried
// again before it would be written over. Called once both records are loaded, so that a load that stops the start
// has moved nothing.
void setAsideUnusableFiles();

// Where a record came from at its load.
enum class LoadedFrom { MainFile, BackupFile, Nothing };

// The cipher of the save files: AES-128-CBC under a key and an IV derived from the `[save]` settings.
class DataAES {
 public:
  // Derives them, once a run. The two operations below see to that themselves.
  static void Init();
  static Bytes Encrypt(ByteView plain);
  // Throws on a wrong length or bad padding.
  static Bytes Dencrypt(ByteView encrypted);
};

// Turns a record into the bytes of its file (MessagePack, then zlib, then AES) and back. T is one of the two records.
template <class T>
class SaveManaMessePackV2 {
 public:
  // Replaces the file atomically; throws when it cannot. Does nothing after StopSave.
  static void Save(const T& record, const std::filesystem::path& saveDirectory, const std::filesystem::path& filePath);
  // The main file's record, else the backup's, else nothing. A file whose bytes make no record joins the unusable
  // files, to be moved aside before anything is written over it. A file that cannot be read at all throws a
  // platform::ReadError, unless it is the backup of a good main file: the game must not start over it. It has then
  // moved nothing. The backup is read even beside a good main file, so that a damaged one is found.
  static std::optional<T> Load(const std::filesystem::path& filePath, const std::filesystem::path& fileBackupPath);
  // One file's record, or nothing when it is missing or damaged (it is then an unusable file). Throws a
  // platform::ReadError when the system cannot read it.
  static std::optional<T> LoadBackup(const std::filesystem::path& filePath);
  static LoadedFrom loadedFrom() { return from; }
  static void StopSave() { isStopSave = true; }

  // Plain MessagePack.
  static Bytes GetRawData(const T& record);
  // What the record's file holds.
  static Bytes GetZipRawData(const T& record);
  // Reads plain MessagePack; throws when it is not such a record.
  static T ForcedLoad(ByteView rawData);

 private:
  static inline bool isStopSave = false;
  static inline LoadedFrom from = LoadedFrom::Nothing;
};

}  // namespace quarvel

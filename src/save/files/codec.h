#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/data/bytes.h"
#include "platform/storage/files.h"
#include "save/records/records.h"

namespace quarvel {

// Where the damaged files that were moved aside in this run went.
const std::vector<std::filesystem::path>& filesSetAside();
// The backup files that the system could not read beside a good main file in this run. They are never written over.
const std::vector<platform::ReadError>& backupsUnread();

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
  // The main file's record, else the backup's, else nothing. A file whose bytes make no record is moved aside, so
  // that no later write destroys what might still be rescued. A file that cannot be read at all is left alone and,
  // unless it is the backup of a good main file, throws a platform::ReadError: the game must not start over it.
  static std::optional<T> Load(const std::filesystem::path& filePath, const std::filesystem::path& fileBackupPath);
  static std::optional<T> LoadBackup(const std::filesystem::path& filePath);
  static void StopSave() { isStopSave = true; }

  // Plain MessagePack.
  static Bytes GetRawData(const T& record);
  // What the record's file holds.
  static Bytes GetZipRawData(const T& record);
  // Reads plain MessagePack; throws when it is not such a record.
  static T ForcedLoad(ByteView rawData);

 private:
  static inline bool isStopSave = false;
};

}  // namespace quarvel

/*
 * Loads and saves the two records as encrypted files, and keeps a list of files that could not be
 * used. A load undoes the steps of a save in reverse: decrypt, inflate, unpack. A file whose bytes
 * fail on the way goes on the list, which both record types share. Save looks there before it
 * replaces a file, so that unusable bytes are moved away and not overwritten. The stop flag and
 * the source of the last load are kept per record type.
 */
#include "save/files/codec.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/log.h"
#include "platform/data/compression.h"
#include "platform/data/crypto.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "save/files/message_pack.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

constexpr int kKeyIterations = 1000;
constexpr int kCompressionLevel = 5;
constexpr std::size_t kMaxRecordSize = 4 << 20;  // Inflated. A real record has some tens of kilobytes.

const platform::AesKey& saveKey() {
  const platform::Settings& settings = platform::settings();
  // Made at the first use and kept for the run, so later changes to the settings have no effect on
  // it.
  static const platform::AesKey key =
      platform::deriveAesKey(settings.text("save.password"), asBytes(settings.text("save.salt")), kKeyIterations);
  return key;
}

std::vector<UnusableFile>& unusable() {
  static std::vector<UnusableFile> files;
  return files;
}

// The pointer goes into the vector, so a later addUnusable may leave it dangling.
UnusableFile* unusableAt(const fs::path& file) {
  const auto found = std::ranges::find(unusable(), file, &UnusableFile::file);
  return found == unusable().end() ? nullptr : &*found;
}

// Keeps one entry per path. A new finding replaces the old entry along with its keptAs, so a file
// that turns out bad again after an earlier move is moved again.
void addUnusable(UnusableFile file) {
  if (UnusableFile* known = unusableAt(file.file)) {
    *known = std::move(file);
  } else {
    unusable().push_back(std::move(file));
  }
}

// Out of the data folder, which problem reports upload. Throws std::system_error when the file has to stay.
void setAside(UnusableFile& file) {
  // A failed move throws before keptAs is assigned, so the entry still counts as not moved.
  file.keptAs = platform::moveAside(file.file, platform::homeFolder() / "unreadable");
  const std::string why = file.readError ? file.readError->what() : "its bytes make no record";
  logWarning(fmt::format("The save file {} cannot be used ({}). It is kept as {}", file.file.string(), why,
                         file.keptAs->string()));
}

template <class T>
std::optional<T> decodePlain(ByteView plain) {
  std::optional<T> record = unpackRecord<T>(plain);
  if constexpr (std::is_same_v<T, SaveV2Data_OnCloud>) {
    if (record) padFixedArrays(*record);
  }
  return record;
}

// Nothing for a missing file, and for one whose bytes make no record: that one is then an unusable file. A file that
// the system cannot read throws a platform::ReadError: the disk, not the file, may be at fault.
template <class T>
std::optional<T> readRecord(const fs::path& file) {
  if (file.empty()) return std::nullopt;
  // Outside the try block, so that a ReadError reaches the caller and is not taken for damage.
  const std::optional<Bytes> bytes = platform::readFile(file);
  if (!bytes) return std::nullopt;
  try {
    const std::optional<Bytes> plain = platform::zlibInflate(DataAES::Dencrypt(*bytes), kMaxRecordSize);
    if (!plain) throw std::runtime_error("the data cannot be inflated");
    if (std::optional<T> record = decodePlain<T>(*plain)) return record;
    logInfo(fmt::format("{} holds no record", file.string()));
  } catch (const std::runtime_error& damage) {
    logInfo(fmt::format("{}: {}", file.string(), damage.what()));
  }
  // Reached both after an exception and when the inflated data makes no record.
  addUnusable({.file = file});
  return std::nullopt;
}

// Only the cloud record has a backup copy that the game writes: at the start and at a game reset.
template <class T>
constexpr bool kBackupIsWrittenAgain = std::is_same_v<T, SaveV2Data_OnCloud>;

}  // namespace

const std::vector<UnusableFile>& unusableFiles() { return unusable(); }

void setAsideUnusableFiles() {
  constexpr int kAttempts = 2;
  for (UnusableFile& file : unusable()) {
    if (file.keptAs || (file.readError && !file.isWrittenAgain)) continue;
    for (int attempt = 1; attempt <= kAttempts && !file.keptAs; ++attempt) {
      try {
        setAside(file);
      } catch (const std::system_error& failure) {
        logWarning(
            fmt::format("The save file {} cannot be used, nor moved yet: {}", file.file.string(), failure.what()));
      }
    }
  }
}

void DataAES::Init() { saveKey(); }

Bytes DataAES::Encrypt(ByteView plain) { return platform::aesEncrypt(saveKey(), plain); }

Bytes DataAES::Dencrypt(ByteView encrypted) {
  std::optional<Bytes> plain = platform::aesDecrypt(saveKey(), encrypted);
  if (!plain) throw std::runtime_error("the data cannot be decrypted");
  return std::move(*plain);
}

template <class T>
void SaveManaMessePackV2<T>::Save(const T& record, const fs::path& saveDirectory, const fs::path& filePath) {
  // Comes first, so that after StopSave not even a missing data folder throws.
  if (isStopSave) return;
  if (saveDirectory.empty()) throw std::runtime_error("there is no data folder");
  // If the move throws, replaceFile is not reached and the old file keeps its place.
  if (UnusableFile* inTheWay = unusableAt(filePath); inTheWay && !inTheWay->keptAs) setAside(*inTheWay);
  platform::replaceFile(filePath, GetZipRawData(record));
}

template <class T>
std::optional<T> SaveManaMessePackV2<T>::Load(const fs::path& filePath, const fs::path& fileBackupPath) {
  // Reset first, so that a load that throws does not leave the source of an earlier one.
  from = LoadedFrom::Nothing;
  if (std::optional<T> main = readRecord<T>(filePath)) {
    from = LoadedFrom::MainFile;
    try {
      // The returned record is dropped: the call is there to put a damaged backup on the list.
      LoadBackup(fileBackupPath);
    } catch (const platform::ReadError& failure) {
      logWarning(failure.what());
      addUnusable({.file = fileBackupPath, .readError = failure, .isWrittenAgain = kBackupIsWrittenAgain<T>});
    }
    return main;
  }
  std::optional<T> backup = LoadBackup(fileBackupPath);  // One that cannot be read stops the start.
  if (backup) from = LoadedFrom::BackupFile;
  return backup;
}

template <class T>
std::optional<T> SaveManaMessePackV2<T>::LoadBackup(const fs::path& filePath) {
  return readRecord<T>(filePath);
}

template <class T>
Bytes SaveManaMessePackV2<T>::GetRawData(const T& record) {
  return packRecord(record);
}

template <class T>
Bytes SaveManaMessePackV2<T>::GetZipRawData(const T& record) {
  // Compression has to come before encryption, since encrypted bytes hardly shrink.
  return DataAES::Encrypt(platform::zlibCompress(GetRawData(record), kCompressionLevel));
}

template <class T>
T SaveManaMessePackV2<T>::ForcedLoad(ByteView rawData) {
  if (rawData.size() > kMaxRecordSize) throw std::runtime_error("the data is too large for a record");
  std::optional<T> record = decodePlain<T>(rawData);
  if (!record) throw std::runtime_error("the data holds no record");
  return std::move(*record);
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here.
template class SaveManaMessePackV2<SaveV2Data_OnCloud>;
template class SaveManaMessePackV2<SaveV2Data_NoCloud>;

}  // namespace quarvel

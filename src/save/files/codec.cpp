#include "save/files/codec.h"

#include <stdexcept>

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
  static const platform::AesKey key =
      platform::deriveAesKey(settings.text("save.password"), asBytes(settings.text("save.salt")), kKeyIterations);
  return key;
}

// The unreadable files that could not be moved yet. Nothing may be written over them.
std::set<fs::path>& filesInTheWay() {
  static std::set<fs::path> files;
  return files;
}

std::vector<fs::path>& setAsideFiles() {
  static std::vector<fs::path> files;
  return files;
}

std::vector<platform::ReadError>& unreadBackupFiles() {
  static std::vector<platform::ReadError> failures;
  return failures;
}

bool isUnreadBackup(const fs::path& file) {
  return std::ranges::any_of(unreadBackupFiles(),
                             [&](const platform::ReadError& failure) { return failure.file() == file; });
}

// Out of the data folder, which problem reports upload. Throws when the file has to stay.
void setAside(const fs::path& file) {
  filesInTheWay().insert(file);
  const fs::path moved = platform::moveAside(file, platform::homeFolder() / "unreadable");
  filesInTheWay().erase(file);
  setAsideFiles().push_back(moved);
  logWarning(fmt::format("The save file {} cannot be read. It is kept as {}", file.string(), moved.string()));
}

template <class T>
std::optional<T> decodePlain(ByteView plain) {
  std::optional<T> record = unpackRecord<T>(plain);
  if constexpr (std::is_same_v<T, SaveV2Data_OnCloud>) {
    if (record) padFixedArrays(*record);
  }
  return record;
}

template <class T>
struct FileContent {
  bool readable = false;
  std::optional<T> record;
};

// Only bytes that were read and do not make a record are set aside. A file that the system cannot read is left as it
// is, and the platform::ReadError goes up: the disk, not the file, may be at fault.
template <class T>
FileContent<T> readOrSetAside(const fs::path& file) {
  if (file.empty()) return {};
  const std::optional<Bytes> bytes = platform::readFile(file);
  if (!bytes) return {};
  try {
    const std::optional<Bytes> plain = platform::zlibInflate(DataAES::Dencrypt(*bytes), kMaxRecordSize);
    if (!plain) throw std::runtime_error("the data cannot be inflated");
    if (std::optional<T> record = decodePlain<T>(*plain)) return {true, std::move(record)};
    logInfo(fmt::format("{} holds no record", file.string()));
  } catch (const std::runtime_error& damage) {
    logInfo(fmt::format("{}: {}", file.string(), damage.what()));
  }
  try {
    setAside(file);
  } catch (const std::runtime_error& failure) {
    logWarning(fmt::format("The save file {} can be neither read nor moved: {}", file.string(), failure.what()));
  }
  return {};
}

}  // namespace

const std::vector<fs::path>& filesSetAside() { return setAsideFiles(); }
const std::vector<platform::ReadError>& backupsUnread() { return unreadBackupFiles(); }

void DataAES::Init() { saveKey(); }

Bytes DataAES::Encrypt(ByteView plain) { return platform::aesEncrypt(saveKey(), plain); }

Bytes DataAES::Dencrypt(ByteView encrypted) {
  std::optional<Bytes> plain = platform::aesDecrypt(saveKey(), encrypted);
  if (!plain) throw std::runtime_error("the data cannot be decrypted");
  return std::move(*plain);
}

template <class T>
void SaveManaMessePackV2<T>::Save(const T& record, const fs::path& saveDirectory, const fs::path& filePath) {
  if (isStopSave) return;
  if (saveDirectory.empty()) throw std::runtime_error("there is no data folder");
  if (isUnreadBackup(filePath))
    throw std::runtime_error(filePath.string() + " could not be read, and is kept as it is");
  if (filesInTheWay().contains(filePath)) setAside(filePath);
  platform::replaceFile(filePath, GetZipRawData(record));
}

template <class T>
std::optional<T> SaveManaMessePackV2<T>::Load(const fs::path& filePath, const fs::path& fileBackupPath) {
  FileContent<T> main = readOrSetAside<T>(filePath);
  if (!main.readable) return LoadBackup(fileBackupPath);  // An unreadable backup then stops the start.
  // Read even when it is not needed: a damaged backup has to be out of the way before the next one is written. One
  // that the system cannot read is left where it is, and never written over, for the disk may be at fault.
  try {
    LoadBackup(fileBackupPath);
  } catch (const platform::ReadError& failure) {
    logWarning(failure.what());
    unreadBackupFiles().push_back(failure);
  }
  return main.record;
}

template <class T>
std::optional<T> SaveManaMessePackV2<T>::LoadBackup(const fs::path& filePath) {
  return readOrSetAside<T>(filePath).record;
}

template <class T>
Bytes SaveManaMessePackV2<T>::GetRawData(const T& record) {
  return packRecord(record);
}

template <class T>
Bytes SaveManaMessePackV2<T>::GetZipRawData(const T& record) {
  return DataAES::Encrypt(platform::zlibCompress(GetRawData(record), kCompressionLevel));
}

template <class T>
T SaveManaMessePackV2<T>::ForcedLoad(ByteView rawData) {
  if (rawData.size() > kMaxRecordSize) throw std::runtime_error("the data is too large for a record");
  std::optional<T> record = decodePlain<T>(rawData);
  if (!record) throw std::runtime_error("the data holds no record");
  return std::move(*record);
}

template class SaveManaMessePackV2<SaveV2Data_OnCloud>;
template class SaveManaMessePackV2<SaveV2Data_NoCloud>;

}  // namespace quarvel

/*
 * Reads and writes single values in the key store. A load that fails twice gives the caller's
 * fallback value instead of throwing. Saves also get a second attempt, but let its failure
 * through. Numbered files get their names from a file ID and have a backup under another name,
 * from which SaveTag tries to restore the file before its second attempt.
 */
#include "save/files/key_store_access.h"

#include <stdexcept>

#include "engine/log.h"
#include "foundation/system/log.h"

namespace quarvel {
namespace {

namespace keystore = platform::keystore;

constexpr int kReadAttempts = 2;

// A value of another type counts as unreadable.
template <class T>
T loadOr(std::string_view key, const T& ifMissing, const T& ifUnreadable) {
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    try {
      // A missing value returns at once. std::get throws on another type, which leads through the
      // handler to a second attempt and then to ifUnreadable.
      return keystore::exists(key) ? std::get<T>(keystore::load(key)) : ifMissing;
    } catch (const std::exception&) {
      // Ignored: the next attempt may succeed.
    }
  }
  return ifUnreadable;
}

template <class T>
T loadOr(std::string_view key, const T& fallback) {
  return loadOr(key, fallback, fallback);
}

template <class T>
std::vector<T> loadArray(int len, std::string_view key) {
  auto array = loadOr<std::vector<T>>(key, {});
  // Pads with zeros or empty strings, or cuts: a stored {5, 7} becomes {5, 7, 0} for a len of 3
  // and {5} for 1. A len of 0 keeps the stored length.
  if (len > 0) array.resize(len);
  return array;
}

// The folder must bring its own slash: file 3 with tag a and folder x/ gives x/viroD3?tag=a.
std::string tagged(int fileID, std::string_view tag, std::string_view folder = {}) {
  return fmt::format("{}{}?tag={}", folder, KeyStoreVarIro::getFileName(fileID), tag);
}

template <class T>
std::vector<T> loadTaggedArray(int len, int fileID, std::string_view tag) {
  auto array = loadArray<T>(len, tagged(fileID, tag));
  if (!array.empty()) return array;
  return loadArray<T>(len, fmt::format("{}?tag={}", KeyStoreVarIro::getBackUpName(fileID), tag));
}

}  // namespace

int KeyStoreVarIro::LoadInt(int init, std::string_view key) { return loadOr(key, init); }
float KeyStoreVarIro::LoadFloat(float init, std::string_view key) { return loadOr(key, init); }
double KeyStoreVarIro::LoadDouble(double init, std::string_view key) { return loadOr(key, init); }

// With an init of 0 and an errorInit of -1, the caller can tell a missing value from one that
// could not be read.
double KeyStoreVarIro::LoadDoubleIfErrorInit_SaveV2に移行した関数(double init, std::string_view key, double errorInit) {
  return loadOr(key, init, errorInit);
}

std::string KeyStoreVarIro::LoadString(std::string_view init, std::string_view key) {
  return loadOr(key, std::string(init));
}

std::vector<int> KeyStoreVarIro::LoadIntArray(int len, std::string_view key) { return loadArray<int>(len, key); }
std::vector<int> KeyStoreVarIro::LoadListInt(std::string_view key) { return loadArray<int>(0, key); }

std::vector<double> KeyStoreVarIro::LoadDoubleArray(int len, std::string_view key) {
  return loadArray<double>(len, key);
}

std::vector<std::string> KeyStoreVarIro::LoadStringArray(int len, std::string_view key) {
  return loadArray<std::string>(len, key);
}

IntMap KeyStoreVarIro::LoadDict(std::string_view key) {
  IntMap map;
  // For an entry stored twice, the later pair wins.
  for (const auto& [entry, value] : loadOr<keystore::IntPairs>(key, {})) map[entry] = value;
  return map;
}

int KeyStoreVarIro::LoadIntTag(int init, int fileID, std::string_view key, std::string_view addHeadName) {
  return LoadInt(init, tagged(fileID, key, addHeadName));
}

std::string KeyStoreVarIro::LoadStringTag(std::string_view init, int fileID, std::string_view key) {
  return LoadString(init, tagged(fileID, key));
}

std::vector<int> KeyStoreVarIro::LoadListIntTag(int fileID, std::string_view key, std::string_view addHeadName) {
  return LoadListInt(tagged(fileID, key, addHeadName));
}

std::vector<int> KeyStoreVarIro::LoadIntArrayTag(int len, int fileID, std::string_view key) {
  return loadTaggedArray<int>(len, fileID, key);
}

std::vector<double> KeyStoreVarIro::LoadDoubleArrayTag(int len, int fileID, std::string_view key) {
  return loadTaggedArray<double>(len, fileID, key);
}

void KeyStoreVarIro::SaveTag(const std::vector<int>& num, int fileID, std::string_view key) {
  const std::string id = tagged(fileID, key);
  try {
    keystore::save(id, num);
  } catch (const std::runtime_error&) {
    logInfo(fmt::format("SaveTag失敗:{} {}", id, QORLogStr::GetStr(num)));
    // Puts back the whole file, so its other entries return to the backup's values too. Without a
    // usable backup nothing changes, and the second save throws if the cause remains.
    hukugenTag(fileID);
    keystore::save(id, num);
  }
}

std::string KeyStoreVarIro::getFileName(int fileID) { return fmt::format("viroD{}", fileID); }
// File 3 gives viroD3 above and bb/v23s here. With another formula, files already stored would no
// longer be found.
std::string KeyStoreVarIro::getBackUpName(int fileID) { return fmt::format("bb/v{}s", 4 * fileID + 11); }
bool KeyStoreVarIro::hukugenTagFileCheck(int fileID) { return KeyStoreSousa::FileCheck(getBackUpName(fileID)); }

void KeyStoreVarIro::hukugenTag(int fileID) {
  if (!hukugenTagFileCheck(fileID)) return;
  try {
    const Bytes backup = keystore::loadRaw(getBackUpName(fileID));
    // An empty backup must not replace the main file.
    if (!backup.empty()) keystore::saveRaw(getFileName(fileID), backup);
  } catch (const std::runtime_error&) {
    // Ignored: both files stay as they are, and the next start tries again.
  }
}

void KeyStoreSousa::Delete(std::string_view key) {
  try {
    if (keystore::exists(key)) keystore::remove(key);
  } catch (const std::runtime_error&) {
    // Ignored: a value that stays behind does no harm.
  }
}

bool KeyStoreSousa::FileCheck(std::string_view key) {
  try {
    return keystore::exists(key);
  } catch (const std::runtime_error&) {
    // A failed check counts as no file, so hukugenTag then restores nothing.
    return false;
  }
}

void KeyStoreLoad::Save(const keystore::Value& value, std::string_view key) {
  std::optional<std::filesystem::path> setAside;
  try {
    setAside = keystore::save(key, value);
  } catch (const keystore::DamagedFile&) {
    // This handler must stand before the one for runtime_error, the base class. Delete swallows
    // its own failure; if the damage remains, the save below throws to the caller, since the next
    // handler does not catch it.
    KeyStoreSousa::Delete(key);
    setAside = keystore::save(key, value);
  } catch (const std::runtime_error&) {
    // The old value is still whole, and deleting it would lose it if the disk is full.
    setAside = keystore::save(key, value);
  }
  if (setAside) logWarning(fmt::format("{} held no stored values. It is kept as {}", key, setAside->string()));
}

void KeyStoreLoad::Save(const IntMap& value, std::string_view key) {
  Save(keystore::IntPairs(value.begin(), value.end()), key);
}

}  // namespace quarvel

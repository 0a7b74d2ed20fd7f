#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/key_store.h"
#include "save/records/int_collections.h"

namespace quarvel {

// Typed reads of the key store, which holds the saves of earlier versions and a few standalone values. A read never
// fails: what is missing, or cannot be read in two attempts, gives the default.
//
// Arrays come back with exactly `len` elements, cut or padded with zeros. A `len` of 0 asks for the array as it is
// stored, which is empty when there is none.
class KeyStoreVarIro {
 public:
  static int LoadInt(int init, std::string_view key);
  static float LoadFloat(float init, std::string_view key);
  static double LoadDouble(double init, std::string_view key);
  static std::string LoadString(std::string_view init, std::string_view key);
  static std::vector<int> LoadIntArray(int len, std::string_view key);
  static std::vector<double> LoadDoubleArray(int len, std::string_view key);
  static std::vector<std::string> LoadStringArray(int len, std::string_view key);
  static std::vector<int> LoadListInt(std::string_view key);
  static IntMap LoadDict(std::string_view key);

  // Entries of the numbered legacy files. With a `len` of 0, a missing array is looked for in the file's backup.
  static int LoadIntTag(int init, int fileID, std::string_view key, std::string_view addHeadName = {});
  static std::string LoadStringTag(std::string_view init, int fileID, std::string_view key);
  static std::vector<int> LoadListIntTag(int fileID, std::string_view key, std::string_view addHeadName = {});
  static std::vector<int> LoadIntArrayTag(int len, int fileID, std::string_view key);
  static std::vector<double> LoadDoubleArrayTag(int len, int fileID, std::string_view key);
  // Repairs the file and tries again after a failure; throws after a second one.
  static void SaveTag(const std::vector<int>& num, int fileID, std::string_view key);

  static std::string getFileName(int fileID);
  static std::string getBackUpName(int fileID);
  // Hukugen: restore. Whether a numbered file has a backup, and replacing the file by it.
  static bool hukugenTagFileCheck(int fileID);
  static void hukugenTag(int fileID);

  // The reads of values that "do not move to the save records" (移行しない).
  static constexpr auto& LoadInt_SaveV2に移行しない関数 = LoadInt;
  static constexpr auto& LoadDoubleArray_SaveV2に移行しない関数 = LoadDoubleArray;
  static constexpr auto& LoadDict_SaveV2に移行しない関数 = LoadDict;

  // The reads of values that "have moved to the save records" (移行した), which only the migration needs.
  static constexpr auto& LoadInt_SaveV2に移行した関数 = LoadInt;
  static constexpr auto& LoadFloat_SaveV2に移行した関数 = LoadFloat;
  static constexpr auto& LoadDouble_SaveV2に移行した関数 = LoadDouble;
  static constexpr auto& LoadString_SaveV2に移行した関数 = LoadString;
  static constexpr auto& LoadIntArray_SaveV2に移行した関数 = LoadIntArray;
  static constexpr auto& LoadDoubleArray_SaveV2に移行した関数 = LoadDoubleArray;
  static constexpr auto& LoadStringArray_SaveV2に移行した関数 = LoadStringArray;
  static int LoadIntTag_SaveV2に移行した関数(int init, int fileID, std::string_view key,
                                             std::string_view addHeadName = {}) {
    return LoadIntTag(init, fileID, key, addHeadName);
  }
  static constexpr auto& LoadStringTag_SaveV2に移行した関数 = LoadStringTag;
  static constexpr auto& LoadIntArrayTag_SaveV2に移行した関数 = LoadIntArrayTag;
  static constexpr auto& LoadDoubleArrayTag_SaveV2に移行した関数 = LoadDoubleArrayTag;
  static std::vector<int> LoadListIntTag_SaveV2に移行した関数(int fileID, std::string_view key,
                                                              std::string_view addHeadName = {}) {
    return LoadListIntTag(fileID, key, addHeadName);
  }
  // `errorInit` when the value exists but cannot be read.
  static double LoadDoubleIfErrorInit_SaveV2に移行した関数(double init, std::string_view key, double errorInit);
};

// Sousa: operations. Neither fails.
class KeyStoreSousa {
 public:
  static void Delete(std::string_view key);
  static bool FileCheck(std::string_view key);
};

// Writes a standalone value at once. After a failure it tries again, deleting a damaged file first; a second failure
// throws std::runtime_error.
class KeyStoreLoad {
 public:
  static void Save(const platform::keystore::Value& value, std::string_view key);
  static void Save(const IntMap& value, std::string_view key);
};

}  // namespace quarvel

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/numbers/big_number.h"

namespace quarvel {

class SaveV2Data_OnCloud;

// What the preview of a restore shows of a save.
struct BackupSummary {
  int highestVersion = 0;
  std::string versionText;
  int itemKinds = 0;
  std::string time;
  double playTime = 0;  // Seconds.
  int bestFloor = 0;
};

// The backup as one text of fields, ",key:'value',key:number,", which is stored deflated, in Base64 and URL-escaped as
// the "data string". Today's text holds the cloud record as one encrypted block; that of earlier versions, which is
// only read, holds their save values one by one. Reading throws on anything that could not be restored.
class DataStrSaveLoad {
 public:
  // Hozon: save. The data string of the live save, stamped with that Unix time.
  static std::string hozon(double time);
  // Kaitou: unpack. The text of a data string.
  static std::string kaitou(std::string_view data);
  // Reads and checks all of a backup text, and changes nothing.
  static BackupSummary GetPre(std::string_view text);
  // Hukugen: restore. Replaces the live cloud record. When it throws, nothing has changed.
  static void hukugen(std::string_view text);

  // A field's value without its quotes or brackets; empty when there is none.
  static std::string_view getH(std::string_view text, std::string_view key);
  static std::string getStr(std::string_view text, std::string_view key) { return std::string(getH(text, key)); }
  static int getInt(std::string_view text, std::string_view key);
  // A missing field gives no numbers, `len` zeros, and nothing.
  static std::vector<int> getIntA(std::string_view text, std::string_view key);
  static std::vector<double> getDoubleA(std::string_view text, std::string_view key, int len);
  static std::optional<BigDoubleQOR> BigDoubleQOR_IfNull(std::string_view text, std::string_view key);
  // The record in the encrypted block.
  static SaveV2Data_OnCloud GetSaveDataOnCloud(std::string_view block);

  // The text with one more field.
  static std::string setStr(std::string_view text, std::string_view key, std::string_view value);
  static std::string setInt(std::string_view text, std::string_view key, int number);
};

}  // namespace quarvel

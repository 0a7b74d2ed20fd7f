#pragma once

#include <string>
#include <string_view>

namespace quarvel {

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
// the "data string". Today's text holds the cloud record as one encrypted block; that of earlier versions, which is only
// read, holds their save values one by one. Reading throws on anything that could not be restored.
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
};

}  // namespace quarvel

#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "online/backup/saved_game_store.h"

namespace quarvel {

class CloudSaveLoadViewMana;
class SaveDataVIroMana;
class TitlePopWindow;

// The network time of the last backup, and of the last restore (復元).
enum class CloudSaveLoadTimeType { 前回のバックアップ時間, 前回の復元時間 };

// The title's backup button and all that follows from it: the checks, the choice between backing up and restoring
// (hukugen), their cool-downs and confirmations (kakunin), and the comparison before a restore.
class CloudSaveLoadMana : public Component {
 public:
  bool IsBackupButtonON() const;
  void backupButtonON();
  // Takes the data string that was loaded for a restore.
  void loadComp(const std::string& data, double time);

  // The cool-down stamps: stamping a success, pulling stamps from the future back to `time`, and reading one.
  static void SetCloudSaveLoadTime_復元バックアップ成功(double time, CloudSaveLoadTimeType type);
  static void SetCloudSaveLoadTime_保存された時間が先を行き過ぎてるありえない数値修正(double time);
  static double GetCloudSaveLoadTime_Get(CloudSaveLoadTimeType type);

  SaveDataVIroMana* saveDataVIroMana = nullptr;
  TitlePopWindow* titlePopWindow = nullptr;
  CloudSaveLoadViewMana* cloudSaveLoadViewMana = nullptr;
  // The title takes no tap while the network time is being fetched.
  bool isGetTimeLoading = false;

 private:
  void receiveBackupButtonON(std::optional<double> time);
  void backupKakunin1(double time);
  void hukugenKakunin1(double time);
  Task<> selectBackup(double time);
  Task<> selectHukugen(double time);
  void hukugensuru(double time, const std::string& text);

  void openDialog(std::string_view title, std::string_view text, float height);
  // A question whose first button, `goAheadLabel`, goes ahead; the second closes it.
  void confirm(const std::string& title, std::string_view text, const std::string& goAheadLabel, float height,
               std::function<void()> goAhead);
  void refuse(std::string_view title, std::string_view text);

  GP_SavedGames_QOR savedGames_{*this};
};

}  // namespace quarvel

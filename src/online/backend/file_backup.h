#pragma once

#include "online/backend/request_layer.h"
#include "platform/data/bytes.h"

// Now and then a copy of the cloud record goes to the player's file store on the backend, where support can find it.
// The game never reads it back.
namespace quarvel {

// When: sooner for a player with more to lose, and then a little later each time.
class PlayFabGameMana_BackupTimingMana {
 public:
  // Sets the first wait, after a login.
  static void ReInit();
  static void UPD(float dtime);

 private:
  static inline double BackupTimer = 3000;  // Seconds until the next backup.
  static inline int BackupCount = 0;
};

// Whether and what. Neither action runs when there is nothing new, or when backups are running or stopped.
class PlayFabGameMana_ActTool_CloudFilesMana {
 public:
  static void FilesSave(const TitleHandle& titleDataID, std::function<void()> errorAct,
                        std::function<void()> successAct);

 private:
  static inline bool isBackupStop = false;
  static inline bool isBackupRunning = false;
  static inline int tempSaveCount = 0;  // The record's writes up to the last backup.
};

// How: initiate, PUT, finalize. An upload of the file that was left open is aborted first. One at a time: a call during
// another upload does nothing. Throws std::runtime_error when the handle has no entity token.
class PlayFabMana_ActTool_CloudFilesMana_Write {
 public:
  static void UploadFile(const TitleHandle& titleDataID, std::string fileName, Bytes zipRawDataBytes,
                         PlayFabQorAPI::Failed errorAct, PlayFabQorAPI::Done successAct);
};

}  // namespace quarvel

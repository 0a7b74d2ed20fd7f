#pragma once

namespace quarvel {

// Development switches, read from the [debug] section of the settings. All are off in a normal run.
struct DebugCheckBox {
  bool isDebugLogALL = false;           // writes the log channels and enables the quest screen's debug button
  bool isDisabalePlaFab = false;        // skips the backend login
  bool isDisabalePlaFabUpload = false;  // writes nothing to the backend
  bool isDebugDisabledNet = false;      // every request to the web server fails at once
  bool isDebugDisabledBGM = false;      // silences the music
  bool isDebugDisabledSE = false;       // silences the sound effects

  // Free for a developer's own experiments: no setting fills these and no code reads them.
  bool isDebugLogGameInit = false;
  bool isDebugLogOther = false;
  bool isDebugLogSystem = false;
  bool isDebugLogSystemGetTIME = false;
  bool isDebugLogSystemHusei = false;
  bool isDebugLogSave = false;
  bool isDebugLogWWW = false;
  bool isDebugLogAD = false;
  bool isDebugLogReWWW = false;
  bool isDebugLogUpdOrTime = false;
  bool isDebugLogPlaFab = false;
  bool isDebugFastLog = false;
  bool isセーブ保存処理無効 = false;  // "saving disabled"

  // Always there, also while the application quits.
  static DebugCheckBox& inst();
  // Reads the switches and logs the version. Acts once.
  static void Init();
};

}  // namespace quarvel

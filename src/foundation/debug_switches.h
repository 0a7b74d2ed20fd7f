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

  // Always there, also while the application quits.
  static DebugCheckBox& inst();
  // Reads the switches and logs the version. Acts once.
  static void Init();
};

}  // namespace quarvel

#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class DougaAdTimeRankingTuikaHousyuWindow;

// The watcher ("kansi") of the extra reward ("housyu") for a video after a timed battle's result. It pays a pending
// reward shortly after the video or at the next start, and shows a button that brings back an offer that was not taken.
class DougaAdHousyuKansiUpd : public Component {
 public:
  DougaAdTimeRankingTuikaHousyuWindow* _DougaAdTimeRankingTuikaHousyuWindow = nullptr;

  // The video starts, and ends.
  static void PlayDouga();
  static void CloseDouga();
  // The offer was closed without playing the video.
  static void Close動画広告タイムランキング追加報酬_再生せずに閉じた();
  // Opens the offer again.
  void Open動画広告タイムランキング追加報酬();

 private:
  void update() override;
  static void pay();

  static inline bool Is動画再生中 = false;     // the video is playing
  static inline float Is動画終了タイマー = 0;  // seconds until the reward may be paid
  // The retry button is to be shown.
  static inline bool Isタイムランキング追加報酬のウィンドウ開いたけど動画を再生せずに閉じた = false;
};

}  // namespace quarvel

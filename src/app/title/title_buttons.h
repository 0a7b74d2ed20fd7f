#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class CloudSaveLoadMana;
class FisrtStartSceenCamera;

// The title's two buttons, and the input state that keeps them, the title's dialogs and its tap from acting at once.
// Whoever opens a dialog on the title sets a state, and gives 画面タップ可能 back when done.
class TitleMana : public Component {
 public:
  enum class TitleType {
    操作不可_読込中_初期化など,        // no input: loading
    画面タップ可能,                    // the screen and the buttons take taps
    タイトル画面終了中又は終了操作中,  // a tap is under way
    言語変更中,                        // the language window is open
    バックアップ復元中,                // the backup screens are open
    その他,                            // anything else
  };

  FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
  CloudSaveLoadMana* _CloudSaveLoadMana = nullptr;

  static void SetTitleType(TitleType t) { currentType = t; }
  static TitleType GetTitleType() { return currentType; }

  void BUTTON_backup();
  void BUTTON_LangeChange();

 private:
  static inline TitleType currentType = TitleType::操作不可_読込中_初期化など;
};

}  // namespace quarvel

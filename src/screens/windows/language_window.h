#pragma once

#include "screens/widgets/window.h"

namespace quarvel {

class FisrtStartSceenCamera;
class Text;

// The title's language window. It offers every language but Japanese, which follows the device alone.
class TitleLangeChWindow : public ExtWindow {
 public:
  FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
  Text* langSelectWindowTitle = nullptr;

  void Open() override;
  void Close() override;

  void BUTTON_Close() { Close(); }
  // n counts the buttons from 0, which is English.
  void BUTTON_LangeSelect(int n);
};

}  // namespace quarvel

#pragma once

#include "screens/widgets/window.h"

namespace quarvel {

class AndroidEscapeFunc;
class Text;

// Asks whether to quit ("Kakunin": confirmation). The back key opens it when there is nothing left to close.
class GameEndKakuninWindow : public ExtWindow {
 public:
  AndroidEscapeFunc* _AndroidEscapeFunc = nullptr;
  Text* setumeiText = nullptr;  // the question
  Text* yesButtonText = nullptr;
  Text* noButtonText = nullptr;

  void Open() override;
  void Close() override;

  // The window stays open until the application has quit.
  void BUTTON_endKakuninYES();
  void BUTTON_endKakuninNO() { Close(); }
};

}  // namespace quarvel

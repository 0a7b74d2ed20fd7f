#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class Button;
class Text;
class TextInput;

// Huguai houkoku: problem report. The panel of the options window in which the player writes to the developers.
class HuguaiHoukokuNet : public Component {
 public:
  // Makes the panel ready for a new report.
  void houkokuOpen();
  // Sousin: send.
  void sousin();

  Text* setumeiText = nullptr;  // Setumei: explanation.
  Text* sousinButtonText = nullptr;
  Text* timeCheckText = nullptr;  // The network's and the device's time, for the player to compare.
  Text* result = nullptr;
  TextInput* inputField = nullptr;
  Button* sousinButton = nullptr;

 private:
  void start() override;
  void update() override;
  void TimeUPD();

  float time_ = 0;  // Since the clocks were last shown.
};

}  // namespace quarvel

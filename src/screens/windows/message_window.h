#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace quarvel {

class Text;

// The view of a message from the server, with one or two buttons. The window hub runs it.
class MassageWindow : public Component {
 public:
  GameObject* noButtonObj = nullptr;
  Text* noText = nullptr;
  Text* setumeiText = nullptr;  // the message
  Text* yesText = nullptr;      // its parent is the button, which stands in the middle when alone

  // An action for the yes button has to close the window itself.
  void setStart(std::string_view setimeiStr, std::string_view yesStr, std::function<void()> onYes);
  void setStart(std::string_view setimeiStr, std::string_view yesStr, std::string_view npStr,
                std::function<void()> onYes);

  // Both return whether they hid the window.
  bool onYesFunc();
  bool onNoFunc();

 private:
  std::function<void()> yes;
};

}  // namespace quarvel

#pragma once

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Text;

// The storage-full window. It works before the saves are read, and so speaks the device's language.
class ErrorInfoPopWindow : public Component, public Instance<ErrorInfoPopWindow> {
 public:
  Text* setumeiText = nullptr;  // the explanation
  GameObject* closeButton = nullptr;

  void Init() { publish(this); }
  void DiskFullError();
  void close();
};

// The error messages that any part of the game may raise.
struct ErrorInfoPop {
  static void DiskFullError();
  // Asks the player to connect to the internet.
  static void NetErrorSmall();
};

}  // namespace quarvel

#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class OptionMana : public Component {
 public:
  void GameStart() {}
  void optionOuenFromShop() {}
};

}  // namespace quarvel

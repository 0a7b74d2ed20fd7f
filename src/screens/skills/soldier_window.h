#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class SoldierDetailWindow : public Component {
 public:
  void Open(int /*soldierID*/) {}
};

}  // namespace quarvel

#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class SolSkillDetailWindow : public Component {
 public:
  void OpenRandomGet() {}
};

}  // namespace quarvel

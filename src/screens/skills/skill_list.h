#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class SolSkillListWindow : public Component {
 public:
  void Open() {}
};

}  // namespace quarvel

#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

// A component that draws something multiplied by a colour.
class Tinted : public Component {
 public:
  Color color;
};

}  // namespace quarvel

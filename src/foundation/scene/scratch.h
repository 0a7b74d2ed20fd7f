#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "foundation/numbers/big_number.h"
#include "foundation/text/text_tools.h"

namespace quarvel {

class Sprite;

// Common vectors, and scratch values for the main thread. Whoever uses a scratch value must be done with it before
// calling other code, so prefer a local.
struct QORTemp {
  static constexpr glm::vec3 v3_111{1, 1, 1};
  static constexpr glm::vec2 v2_11{1, 1};
  static constexpr glm::vec2 v2_00{0, 0};

  static inline glm::vec2 v21{0, 0};
  static inline glm::vec3 v31{0, 0, 0};
  static inline BigDoubleQOR bigDouble1, bigDouble2, bigDouble3, bigDouble4, bigDouble5;
  static inline std::map<std::string, const Sprite*> dictStrSp;
  static inline FastString fStr64{64};
  static inline FastString fStr12{12};
};

}  // namespace quarvel

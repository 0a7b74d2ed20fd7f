#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class QORSnsMana : public Component {
 public:
  void rebyuOuenOpen() {}
};

}  // namespace quarvel

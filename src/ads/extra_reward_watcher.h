#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// PENDING
class DougaAdHousyuKansiUpd : public Component {
 public:
  void Open動画広告タイムランキング追加報酬() {}
};

}  // namespace quarvel

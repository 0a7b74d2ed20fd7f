#pragma once

namespace quarvel {

// PENDING
class AdsManaV2 {
 public:
  static bool IsRewardedLoaded() { return false; }
};

}  // namespace quarvel

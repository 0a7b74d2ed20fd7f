#pragma once

namespace quarvel {

// PENDING
class FirebaseMana {
 public:
  static void SendEventTutorialBegin() {}
  static void SendEventTutorialComplete() {}
};

}  // namespace quarvel

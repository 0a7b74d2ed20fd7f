#pragma once

#include "engine/task.h"

namespace quarvel {

class MainGame;
struct WebReply;

// The one info request of a run. Its answer may bring a message for the players, news of another app, the switch of the
// automatic reset report, and the time. It is sent every ten seconds until an answer comes.
class ServerInfo {
 public:
  static void Send(MainGame* mainC);

  static inline bool isInfoSend = false;  // An answer has come.

 private:
  static void Receive(MainGame& mainC, const WebReply& reply);
  static Task<> ReSend(MainGame* mainC);
};

}  // namespace quarvel

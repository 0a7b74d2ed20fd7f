#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween.h"

namespace quarvel {

class TimeRankingMana;
struct WebReply;

// The timed battle's two requests to the web server, and the standing that it last reported.
class TimeRankingNetworkMana : public Component {
 public:
  TimeRankingMana* mana = nullptr;

  // Sends the floor of a battle, unless the server has confirmed that very floor.
  void sendFloor_startWWW(int floor);
  // Asks for the standing of the last battle that ran out its clock.
  void getRank_LastDayID_startWWW();
  // The last floor that was sent got no reply.
  bool sendTimeingNetField() const { return sendFailed_; }

  // Shows the standing, and takes it as the result if one is waiting.
  void rankUpdate();
  // Only shows it.
  void reRankUpdate();
  void forgetStanding() { standing_.reset(); }

 private:
  struct Standing {
    int sendZumiFloor;  // "zumi": done
    int sumPlayer;
    int rank;
    int getDayID;  // of the reply, not of the battle
  };

  void receiveSendFloor(const WebReply& reply);
  void receiveRank(const WebReply& reply);
  void takeStanding(const WebReply& reply, std::string_view floorKey);

  std::optional<Standing> standing_;
  bool sendFailed_ = false;
  Tween dlayTween;
};

}  // namespace quarvel

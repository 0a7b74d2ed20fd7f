#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace quarvel {

class TimeRankingMana;

// Where a result leaves the player.
struct LeagueMove {
  static constexpr int kPromotionPlace = 30;  // percent; this or better moves up
  static constexpr int kDemotionPlace = 70;   // this or worse moves down

  // Each day missed since the last result costs a league first; then the place counts.
  LeagueMove(int from, int daysMissed, int place);

  int league;
  std::string text;  // "B → A"
};

// Takes the result of a timed battle on a later day, once: pays its reward and moves the player between the leagues.
class TimeRankingResultMana : public Component {
 public:
  TimeRankingMana* mana = nullptr;

  // These two windows have just opened, and the server has told its time or not.
  void open_selectWindow(double unixTime);
  void open_housyuList_rankUpdate(std::optional<double> unixTime);

  // The server has answered: with no record, or with a standing that is the result if one is waiting.
  void rankUPDATE_GetResult();
  void rankUPDATE_GetResult(int dayID, int sendZumiFloor, int sumPlayer, int rank);

 private:
  double lastRankUPDATE = 0;  // the device's Unix time at the last answer
};

}  // namespace quarvel

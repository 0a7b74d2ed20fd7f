#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/ranking/rewards.h"
#include "engine/scene/component.h"

namespace quarvel {

class Text;
class TimeRankingNetworkMana;
class TimeRankingResultMana;
class TimeRankingWindow_housyu;
class TimeRankingWindow_select;
struct TimeRanking;
struct WebReply;

// The timed ranking battle: once a UTC day, and again for each video, a new dungeon is played against the clock and
// its best floor is ranked within the player's league. This runs the way in (entry.cpp), the start and the clock.
class TimeRankingMana : public Component {
 public:
  enum RankingType { kTenMinutes, kTwentyMinutes };
  enum class Trouble { NoNetwork, Refused, WrongClock };

  TimeRankingNetworkMana* timeRankingNetworkMana = nullptr;
  TimeRankingResultMana* timeRankingResultMana = nullptr;
  TimeRankingWindow_housyu* housyuWindow = nullptr;
  TimeRankingWindow_select* selectWindow = nullptr;
  Text* timeDisplayText = nullptr;  // the clock; its parent is the panel
  TimeRankingHousyuMana timeRankingHousyuMana;

  bool timeRankingON = false;  // a battle is running; it does not outlast the program

  // The saved state, to read and to change.
  static const TimeRanking& record();
  static TimeRanking& changeRecord();
  static void save();
  // Whether a result waits to be taken on that day.
  static bool isResOK(int dayID);
  // "C", and the player's own as "League C".
  static std::string GetLeagueStr(int league);
  static std::string getLeaguStr();
  // "Time limit:10 min".
  static std::string timeLimitText(RankingType type);

  bool getPlayNowTimeRanking() const { return timeRankingON; }

  // The way in. However it ends, with a battle or without, `closeFunc` runs exactly once.
  void openRankingWindow_newDungeon(std::function<void()> closeFunc);
  void BUTTON_selectWindow() { openRankingWindow_newDungeon({}); }
  // Shows today's standing and the rewards, and takes a waiting result.
  void BUTTON_housyuWindow();
  void timeRankingStartPlay(RankingType rankingType);
  // A new dungeon clears the last battle's outcome from the screen.
  void gameReset();
  // Ends the way in.
  void closeSelect();
  // Says what went wrong and closes the ranking's windows.
  void openMaintenanceWindow(Trouble type);

 private:
  void awake() override;
  void update() override;

  void checkAllowance();
  void askForTime();
  void admit(std::optional<double> serverTime);
  void turnAway(const std::string& reason);
  void movieStart();
  void showMovie();
  void runCloseFunc();

  void receiveStartPlay(RankingType rankingType, const WebReply& reply);
  void endTimeRanking();

  std::function<void()> windowCloseFunc;  // the game reset that waits for the way in to end
  float playTime = 0;                     // seconds
  float playTimeMax = 0;
  int parentTimeDisuplayTextNum = 0;  // the second on show
};

}  // namespace quarvel

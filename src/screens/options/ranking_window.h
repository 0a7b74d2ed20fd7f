#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/widgets/window.h"

namespace quarvel {

class ButtonW;
class KakeraParameMane;
class RankingServerMana;
class RectTransform;
class Text;

// Shows where the player stands among all players: by best floor, and by the fastest time to each of five floors. Every
// ranking that has been looked at gives a lasting coin bonus of up to one percent.
class RankingWindow : public ExtWindow {
 public:
  // The best floor, then the fastest times to these floors.
  enum Type : int { 最上階, 最速100, 最速500, 最速1000, 最速1500, 最速2000, kTypeCount };
  using Histogram = std::map<int, int>;

  static constexpr int kLowestFloor = 200;  // below it the window does not open

  RankingWindow();
  ~RankingWindow() override;

  KakeraParameMane* kakeraParaMana = nullptr;
  std::vector<ButtonW*> tabs;  // by Type
  // Markers on the bar, whose top is the first place.
  RectTransform* lineMyRTF = nullptr;
  RectTransform* line25RTF = nullptr;
  RectTransform* line75RTF = nullptr;
  Text* myNumTMP = nullptr;  // the player's percentage
  Text* titleText = nullptr;
  Text* setumeiTMP = nullptr;   // the tab's record and bonus
  Text* setumei2TMP = nullptr;  // the total bonus

  void Open() override;
  void Close() override;
  void BUTTON_Type(int type);
  void BUTTON_Close() { Close(); }

  // The share of all players, this one included, who are others with a value of at most `myVal`. Nothing for an
  // empty histogram.
  static std::optional<float> GetMyRank(const Histogram& histogram, int myVal);

 private:
  void StartType();
  void askForBestFloors();
  bool askForTimes();
  RankingServerMana& server();
  void RankRes_BestFloor(const Histogram* histogram, int myVal, int type);
  void RankRes_Fast(const Histogram* histogram, int myVal, int type);
  void showStanding(float fromTop, int type);
  void SetValData(double val, int type);
  void showRecord(std::string_view bonus);
  void SetValSetumei2();

  std::array<std::unique_ptr<RankingServerMana>, kTypeCount> _RankingServerMana;  // each keeps its histogram
  Type currentType = 最上階;
  bool closeOnSave = false;  // a bonus has changed
  std::string setumei1;      // the tab's record
};

}  // namespace quarvel

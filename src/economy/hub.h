#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class ItemParame;
class LoginBonusMana;
class MainGame;
class ShopParameMane;
class SkillTounokakeraGraMan;
class TimeRankingMana;
struct ItemData_DO;

// The economy hub: the one place where coins and crystals change hands and treasure chests are handed out. It also
// counts the run's play time, writes the statistics window's columns and runs the game reset (game_reset.cpp).
class MainParameMana : public Component {
 public:
  static constexpr const char* currentVar = "2.3.3";
  static constexpr int currentVarInt = 233;
  static constexpr int rebyuMinVarInt = 210;  // the lowest version that may ask for a review ("rebyu")
  // In place of a floor: the highest that the player has ever reached.
  static constexpr int kTopFloor = -1;

  // The trace of the last game reset. Every step appends its letters, so a wrong trace tells where a reset broke off.
  static inline std::string errorCheckStr214;

  MainGame* mainC = nullptr;
  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;
  ShopParameMane* shopParameMane = nullptr;
  LoginBonusMana* loginBonusMana = nullptr;
  TimeRankingMana* timeRankingMana = nullptr;
  bool tyutoriaruEnd = false;      // the tutorial is over
  bool errorBugHoukokuON = false;  // the server asks for a report ("houkoku") of broken resets

  // Coins and crystals. Spending checks no balance: ask IsUpCoin or IsUpCry first.
  void AddCoinAndUI(const BigDoubleQOR& t);
  void UseCoinAndUI(const BigDoubleQOR& t);
  static bool IsUpCoin(double t);
  static bool IsUpCoin(const BigDoubleQOR& t);
  // A negative amount spends.
  static void AddOrUseOldCrystal(int t);
  static bool IsUpCry(int t);

  // Queues a red chest for each floor index. The chests of quests, the lamp and rankings set the flag: they do not
  // count as the highest floor whose drop was taken.
  void setNotGetItem(std::span<const int> floor, bool kuest_mahouRanpu_ranking);
  // Queues a given number ("sitei times") of red chests from random floors well below `targetMaxFloor`.
  void GetBoxRed_SiteiTimes(int times, int targetMaxFloor = kTopFloor);
  void GetBoxGoldLV2(int targetMaxFloor = kTopFloor);
  // The battle has recorded a gold chest: shows its button.
  void setNotGetGlodItem();
  // Opens the newest red chest and shows its item. Null when there is none.
  std::shared_ptr<const ItemParame> getOnGetItem();
  // These raise an item, by at least one level, and show it.
  void getGoldItem(const ItemData_DO& itemData_DO, int getTimes);
  void getItem46FromShop(int itemTimes);

  // The player asks for a new dungeon: the question, then the offer of a timed ranking battle, then the reset itself.
  void SkillReset();
  void skill1Reset_Ranking();
  void start2RankingSelect();
  void start2GameReset();
  // The hub's own step of the reset.
  void gameReset();
  void setErrorBugHoukokuServer(int t);

  void firstInit();
  void tyutoriaruEndFunc() { tyutoriaruEnd = true; }

  // The label column and the value column of the statistics window, line for line.
  static std::string getInfoTitle();
  static std::string getInfoData();

 private:
  void start() override;
  void update() override;
  void showCoins();
  void setStartCoins();
  void showItem(const ItemParame& item);
  void runResetSteps();
};

}  // namespace quarvel

#pragma once

#include <optional>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/instance.h"
#include "screens/lists/list_panel.h"

namespace quarvel {

class BigDoubleQOR;
class LeftTopButtonUIMana;
class MainBottomUIMana;
class MainGame;
class Text;
class TopInfoUIMana;

// The coordinator of the heads-up display. The battle and the economy hand it their numbers and never write a text
// themselves; the crystal balances it watches on its own.
class MainGameUI : public Component, public Instance<MainGameUI> {
 public:
  MainGame* mainC = nullptr;
  LeftTopButtonUIMana* leftTopButtonUIMana = nullptr;
  TopInfoUIMana* _TopInfoUIMana = nullptr;
  BottomMainListWindowMana* bottomMainListWindowMana = nullptr;
  MainBottomUIMana* mainBottomUIMana = nullptr;
  Text* keikokuText = nullptr;  // "keikoku": warning

  // Windows call this before they open. Does nothing while there is no display.
  static void CloseBotMainListWindow();

  // The top bar keeps the reference and follows the balance from then on.
  void setCoin(const BigDoubleQOR& balance);
  void setHeroTimes(int times, int syoukan);  // heroes alive, and how many may be
  void setSoldierTimes(int times);
  void setHuinTimes(int times);  // sealed floors
  void setBestFloor(int times);

  // Shows a warning that rises and fades.
  void setKeikoku(std::string_view str);

  void onListClose(bool fromShop, WindowType closeWinType, bool fromBottomUI);
  void gameStart2();
  void gameReset();

 private:
  void awake() override;
  void start() override;
  void update() override;
  void animateWarning(float dt);
  void watchBalances();
  void offerTimedRanking();
  bool isGoodMomentForReview() const;

  float childUIUpdateTime = 0;
  // The balances last seen.
  int tempCrystal = -1;
  int tempSolSkillCrystalAoi = -1;  // blue
  int tempSolSkillCrystalAka = -1;  // red
  bool keikokuOn = false;
  float keikokuTime = 0;
  std::optional<Vec2> keikokuBaseV3;  // where the warning starts
  int listCloseTimes = 0;
};

}  // namespace quarvel

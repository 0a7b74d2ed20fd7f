#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quarvel {

class ButtonW;
class Image;
class MainGame;

// The views of one event button.
class TakarabakoBounsButton : public Component {
 public:
  ButtonW* btn = nullptr;  // its label shows a count, where there is one
  Image* back = nullptr;
  Image* ico = nullptr;
  Image* bikkuri = nullptr;  // the "!" mark
};

// The two columns of buttons at the upper left, which announce what waits for the player. Each has its own rule for
// being shown, run when something happens rather than polled, and the shown ones are packed towards the top.
class LeftTopButtonUIMana : public Component {
 public:
  MainGame* mainC = nullptr;
  // The first column.
  TakarabakoBounsButton* buttonObj_BoxRed = nullptr;
  TakarabakoBounsButton* buttonObj_kuesuto = nullptr;    // quest
  TakarabakoBounsButton* buttonObj_BoxGreen = nullptr;   // login bonus
  TakarabakoBounsButton* buttonObj_SolSkill1 = nullptr;  // blue skill crystals
  TakarabakoBounsButton* buttonObj_SolSkill2 = nullptr;  // red skill crystals
  // The second column.
  TakarabakoBounsButton* buttonObj_timeLimitRanking = nullptr;
  TakarabakoBounsButton* buttonObj_タイムランキング追加報酬再生待ち = nullptr;  // the ranking's extra video is waiting
  TakarabakoBounsButton* buttonObj_BoxGoldLV1 = nullptr;
  TakarabakoBounsButton* buttonObj_BoxGoldLV2 = nullptr;
  TakarabakoBounsButton* buttonObj_HoutiKidouBonus = nullptr;  // offline bonus

  void BoxRed_ONOFFCheck();
  void BoxGoldLV1_ONOFFCheck();
  void BoxGoldLV2_ONOFFCheck();
  void BoxGreen_ON();
  void HoutiKidouBonus_ON();
  void HoutiKidouBonus_OFF();
  void TimeLimitRanking_ON();
  void TimeLimitRanking_OFF();
  void BtnOn_タイムランキング追加報酬再生待ち();
  void Kuesuto_ON();
  void Kuesuto_OFF();
  void SolSkill_Aoi(int count);
  void SolSkill_Aka(int count);

  void ActBtn_BoxRed();
  void ActBtn_BoxGoldLV1();
  void ActBtn_BoxGoldLV2();
  void ActBtn_BoxGreen();
  void ActBtn_HoutiKidouBonus();
  void ActBtn_TimeLimitRanking();
  void ActBtn_タイムランキング追加報酬再生待ち();
  void ActBtn_Kuesuto();
  void ActBtn_SolSkill1();
  void ActBtn_SolSkill2();

  // Takes the level-2 gold chest that was just opened off the stack.
  void BoxGlodLV2Close_FromWindowUIMana();

  // The floor whose items a level-2 gold chest offers. The same stack entry always gives the same floor, and the game's
  // other random draws are not disturbed.
  static int goldChestFloor(int stackEntry);

 private:
  using Column = std::array<TakarabakoBounsButton*, 5>;

  void awake() override;
  void OnAnime(TakarabakoBounsButton& button);
  void OnAnimeFast(TakarabakoBounsButton& button);
  void OffBtn(TakarabakoBounsButton& button);
  void CheckActivePos();
  void showCount(TakarabakoBounsButton& button, int count);

  Column Retu1{};  // "retu": column
  Column Retu2{};
};

}  // namespace quarvel

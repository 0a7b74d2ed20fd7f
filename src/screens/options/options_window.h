#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class HuguaiHoukokuNet;
class Image;
class InfoWindow;
class ItemGetWindow;
class MainGame;
class QORSnsMana;
class RankingWindow;
class Text;

// The credits page of the options window.
class Option_CreditMana : public Component {
 public:
  Text* setumei = nullptr;

  // Writes the text.
  void Open();
};

// The options window: a main page with the settings and the links, and three pages behind it. Closing one of those
// returns to the main page. It sits on the window's dark back, so it is active just while the window is open.
class OptionMana : public Component {
 public:
  MainGame* mainC = nullptr;
  QORSnsMana* _QORSnsMana = nullptr;
  ItemGetWindow* takarabakoWindow = nullptr;
  RankingWindow* _RankingWindow = nullptr;

  GameObject* optionBack = nullptr;
  GameObject* bottomMenuBlackWall = nullptr;
  GameObject* windowOption = nullptr;  // the main page
  Option_CreditMana* windowCredit = nullptr;
  GameObject* windowInfo = nullptr;  // the statistics
  InfoWindow* infoWindowC = nullptr;
  GameObject* windowHoukoku = nullptr;  // the problem report

  Image* bgmBar = nullptr;
  Image* seBar = nullptr;
  Text* lvupButtonText = nullptr;
  Text* var_id = nullptr;  // the version
  Text* my_id = nullptr;   // the player's id

  void GameStart();
  // Opens the window on its main page, and saves.
  void optionStart();
  // The shop's support ("ouen") row: opens the window and shares the game.
  void optionOuenFromShop();

  void BUTTON_OptionOpen() { optionStart(); }
  void BUTTON_BGM();
  void BUTTON_SE();
  void BUTTON_LVUPButtonTypeCH();
  void BUTTON_Ranking();
  void BUTTON_Info();
  void BUTTON_Credit();
  void BUTTON_Houkoku();
  void BUTTON_Ouen();   // the store's review page
  void BUTTON_Shere();  // share
  void BUTTON_PrivacyPolicy();
  void BUTTON_Close();

 private:
  void update() override;
  void setOpen(bool open);
  void showSettings();
  void turnTo(GameObject& page);
  void closeWindow();

  const GameObject* optionLastPage = nullptr;  // the page that the player has just come back from
  float infoUpdateTime = 0;                    // seconds since the statistics were written
};

}  // namespace quarvel

#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class OptionMana;
class Text;

// The request for support ("ouen"). It asks whether the game is fun: a yes leads to the store's review page, and either
// answer to the problem report ("houkoku"). QORSnsMana keeps the answer and decides when to ask again.
class OuenWindowC : public Component {
 public:
  OptionMana* optionMana = nullptr;
  GameObject* win1 = nullptr;  // the question
  GameObject* winYES = nullptr;
  GameObject* winNO = nullptr;
  Text* yesSetumei = nullptr;
  Text* atodeText = nullptr;  // "atode": later

  // Opens on the question, or on the yes page for a player who asked to be reminded. `answer` is a ReviewAnswer.
  void ouenWinStart(int answer);

  void win1YES();
  void win1NO();
  void winYES_rebyu();
  void winYES_houkoku();
  void winYES_atode();
  void winNO_houkoku();
  void winNO_close();

 private:
  void showPage(const GameObject* page, void (OuenWindowC::*onBackKey)());
  void close();

  int mode = 0;  // the answer with which it opened
};

}  // namespace quarvel

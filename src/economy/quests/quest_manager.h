#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

class KuestWindow;
class MainGame;
class Sprite;
class TakarabakoBounsButton;
struct QuestGoal;

// Quests ("kuesuto"): a new dungeon may come with some ten minutes in which every goal floor reached earns crystals or
// red chests. The rarer veteran ("rekisen") quest pays more chests. The quest's clock is the device's, so it keeps
// running while the game is closed.
class KuesutoMana : public Component {
 public:
  // The rewards ("housyu") earned.
  struct Totals {
    int crystals = 0;
    int chests = 0;
  };

  MainGame* mainC = nullptr;
  KuestWindow* kuestWindowC = nullptr;
  TakarabakoBounsButton* kuesutoButtonIcoImage = nullptr;
  const Sprite* sr1 = nullptr;  // the button's icon for a normal quest
  const Sprite* sr2 = nullptr;  // and for a veteran one

  bool kuestuStartMati = false;  // a quest has arisen and waits ("mati") for the player to start it
  bool isRekisenKuesutoON = false;

  // Decides whether the game reset that is beginning brings a quest.
  bool kuesutoStartHantei();
  bool IsRekisenKuesuto() const { return isRekisenKuesutoON; }
  void OpenStartKuesutoWindow();
  // Counts the quest that has arisen as begun, and draws its goals.
  std::vector<QuestGoal> drawGoals() const;
  void startKuesut();
  void checkFloor();
  static Totals getHousyuTimes();
  // Pays the goals reached.
  void endKuesto();

  void ForceCloseKuestWindow();
  void BUTTON_OpenKuestWindow();
  void BUTTON_Debug_StartKuest();
  // Shows the running quest afresh, on its button and in its window.
  void Updateボタンとウィンドウの両方の更新();
  // Moves the quest out of the oldest save files. Runs before awake.
  void dataLoad_dataRefactoring();

 private:
  void start() override;
  void update() override;
  Task<> resumeSavedQuest();
  void checkProgress();
  static void OpenEndKuesutoWindow(Totals earned);

  float eefi_ = 0;  // seconds since the last progress check
  // The last goal reached, -1 for none, when the window's rows were last filled.
  std::optional<int> shownGoal_;
  bool dataLoad_dataRefactoringOK_ = false;
};

}  // namespace quarvel

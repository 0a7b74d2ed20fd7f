#pragma once

#include <array>

#include "economy/quests/quest_goals.h"
#include "economy/quests/quest_manager.h"
#include "screens/widgets/window.h"

namespace quarvel {

class Image;
class Sprite;
class Text;

// One goal of the quest window: its floor ("kai") and its reward ("housyu").
class KuestHousyuBlock : public Component {
 public:
  enum Icon { kPairedCrystal, kPairedChest, kLoneCrystal, kLoneChest, kIconCount };

  Text* Kai = nullptr;
  Text* housyu = nullptr;
  std::array<Image*, kIconCount> ico{};

  // Null leaves the row empty.
  void show(const QuestGoal* goal);
};

// The running quest: the floor reached, the time left, the next five goals and what has been earned so far.
class KuestWindow : public ExtWindow {
 public:
  std::array<KuestHousyuBlock*, 5> kuestHousyuBlockA{};
  Text* setumeiText = nullptr;
  Image* mainICO = nullptr;
  const Sprite* sp1 = nullptr;  // the icon of a normal quest
  const Sprite* sp2 = nullptr;  // and of a veteran one
  // The quest manager writes these two.
  Text* numFloorText = nullptr;
  Text* numTimeText = nullptr;
  std::array<Text*, 2> getNum{};  // crystals and chests earned

  void Open() override { WinActiveTrueAndEscape(); }
  void Close() override { WinActiveFalse(); }
  void BUTTON_Close() { Close(); }

  void ReInit(int kuestMaxTime, bool isRekisen);
  // `getFloorListID` is the last goal reached, -1 for none.
  void SetBlock(int getFloorListID, std::span<const QuestGoal> goals, KuesutoMana::Totals getH);
};

}  // namespace quarvel

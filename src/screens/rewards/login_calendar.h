#pragma once

#include <array>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class Image;
class Sprite;
class Text;

// One day of the login calendar, which knows its own rewards.
class LoguinBonusPlusDayPanalOne : public Component {
 public:
  // The crystal of a day with nothing else, the crystal of a day with a second reward, and that reward.
  enum Slot { kLoneCrystal, kPairedCrystal, kSecondReward, kSlotCount };

  Text* dayText = nullptr;
  Image* backUIImage = nullptr;
  Image* overUIImage = nullptr;  // marks a day as collected
  std::array<Image*, kSlotCount> icoImageA{};
  std::array<Text*, kSlotCount> kazuTextA{};  // the counts ("kazu"), each a child of its icon
  const Sprite* solSkillCrystalAoSp = nullptr;
  const Sprite* solSkillCrystalAkaSp = nullptr;
  const Sprite* redSp = nullptr;
  const Sprite* goldSp = nullptr;

  // Crystals, red chests, level-2 gold chests, and blue ("ao") and red ("aka") skill crystals.
  int getCry = 0;
  int getRed = 0;
  int GetGold = 0;
  int GetSolSkillCrystalAoCount = 0;
  int GetSolSkillCrystalAkaCount = 0;

  // The rewards of a day of a page, for a level of the book of prophecy.
  void Set(int day, int buleItemLV, int page);
  void SetDay(int day);
  // Lifts today's panel out of the calendar.
  void CurrentOnAnime();

 private:
  void setRewards(int day, int level, int page);
  void showSlot(Slot slot, int count);
};

// The calendar of the plus login bonus: fifteen days to a page. When a streak ("renzoku") has broken, its marks fade
// away one by one before the first day lights up.
class LoguinBonusPlusWindow : public Component {
 public:
  static constexpr int kDays = 15;

  std::array<LoguinBonusPlusDayPanalOne*, kDays> panelOneA{};
  Text* titleText = nullptr;
  Text* setumeiText = nullptr;  // today's gains
  Text* updateTimeText = nullptr;
  Color baseBackUIImageColor;

  // The streak before today, the streak with today, and the level of the book of prophecy.
  void Open(int parentRenzoku, int renzoku, int buleItemLV);
  // Today's panel, whose rewards the caller of Open grants.
  const LoguinBonusPlusDayPanalOne& GetCurrentPanel() const { return *currentPanel_; }

  void BUTTON_Setume();  // help
  void BUTTON_Close();

 private:
  // The panels' rewards, and their labels.
  void Init(int buleItemLV, int page);
  void SetDay(int renzoku);
  void resetPanels(int markedDays);
  void fadeBrokenStreak(int parentRenzoku);

  LoguinBonusPlusDayPanalOne* currentPanel_ = nullptr;
};

}  // namespace quarvel

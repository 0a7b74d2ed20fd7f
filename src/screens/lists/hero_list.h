#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math.h"

#include "screens/lists/upgrade_list.h"

namespace quarvel {

class SkillTounokakeraGraMan;
struct SkillParame;

// The colours and sizes that a hero row picks as it changes: set by its layout in scenes/.
struct HeroRowLook {
  struct Colors {
    Color band;
    Color card;
  };
  // By `SkillParame::backColor`: plain skills, the hero, timed skills.
  std::array<Colors, 3> colors{};
  std::string unmetCondition;  // the colour of a condition that is not met yet, as a rich-text colour
  // The languages that need smaller texts in a skill's row, and by how much.
  std::vector<int> wordyLanguages;
  float wordyDescriptionShrink = 0;
  float wordyLineSpacingShrink = 0;
  float wordyValueShrink = 0;
};

// The views of one row of the hero list, which shows either the hero or one of the hero's skills.
class HeroListContent : public UpgradeRow {
 public:
  HeroRowLook look;
  GameObject* hero = nullptr;    // the stats and the bulk buttons
  GameObject* skill = nullptr;   // a skill's texts
  GameObject* option = nullptr;  // the auto-seal option
  Image* contentImage = nullptr;
  Image* imageBack = nullptr;
  Image* kasenImage = nullptr;  // the underline of the condition
  Text* textSetumei = nullptr;  // description
  Text* textZyouken = nullptr;  // unlock condition
  Text* textGenzai = nullptr;   // "now", or "level up" in the preview
  Text* textAtai = nullptr;     // the value
  Text* textLabelATK = nullptr;
  Text* textLabelSPEED = nullptr;
  Button* optionButton = nullptr;
  Image* optionIcoImage = nullptr;

  // Lays the level-up buttons out for the entry and the chosen button type.
  void SetButtonPos(int skillID);
  void showCondition(const SkillParame& entry);
  // The level-up button, for an entry at its current level.
  void showOffer(const SkillParame& entry);
};

// The hero tab: the hero's own level and the twelve hero skills.
class ListHeroContentMane : public UpgradeList {
 public:
  // The hero-skill id at each position of the list ("zyunban": order).
  static constexpr std::array<int, 13> contentZyunban = {0, 1, 2, 12, 3, 4, 5, 10, 6, 7, 8, 9, 11};

  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;

  void setContentList(const std::vector<UIScrollContent*>& rows) override;
  void itemUpdate(UIScrollContent& content, int listID, int contentID) override;

  void buttonClick(int listID) override;
  void button10Click(int listID) override;
  void button100Click(int listID) override;
  void onZitouHuinOption();

  // The level-up button type has changed.
  void AllUpdLVUP10100FromOption();

 private:
  void showCurrent(int listID) override;
  void showPreview(int listID) override;
  void LvUpButtonUpd2(int listID) override;

  HeroListContent& row(int listID) const { return *contentList[listID]->heroListContent; }
  int skillOf(int listID) const { return contentZyunban[entryOf(listID)]; }

  void setHeroTextButtonUpdate(int listID);
  void setSkillTextButtonUpdate(int listID, bool nextOn);
  void lvupHeroXX(int listID, int count);
  void buySkill(int listID);
};

}  // namespace quarvel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace quarvel {

class Image;
class MyManager;
class SkillTounokakeraGraMan;
class Text;

// One cell of the statistics page's item grid.
class InfoItem : public Component {
 public:
  Image* icoImage = nullptr;
  Image* hatenaImage = nullptr;  // the question mark of an item still to be found
  Text* lv = nullptr;
};

// The statistics page of the options window: the strength of the three kinds of hero, the figures of this run and of
// all runs, and a grid of the items owned.
class InfoWindow : public Component {
 public:
  static constexpr int kColumns = 11;
  static constexpr float kColumnPitch = 68.55f;
  static constexpr Color basakaColor{0.882353f, 0, 0, 1};

  MyManager* myManaC = nullptr;
  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;

  // "Basaka" is the berserker and "mazin" the demon.
  Text* heroHP = nullptr;
  Text* heroATK = nullptr;
  Text* basakaHP = nullptr;
  Text* basakaATK = nullptr;
  Text* mazinHP = nullptr;
  Text* mazinATK = nullptr;
  Image* basakaIm = nullptr;
  Image* mazinIm = nullptr;
  Text* atkLabel1 = nullptr;
  Text* atkLabel2 = nullptr;
  Text* atkLabel3 = nullptr;

  Text* windowInfoText = nullptr;     // the labels
  Text* windowInfoAnsText = nullptr;  // their values

  RectTransform* itemGrid = nullptr;
  GameObject* maskObj = nullptr;  // shades the grid's last row
  Prefab<InfoItem> infoItemObj;
  Prefab<InfoItem> infoItemMiniObj;
  Vec2 firstPos{0};  // of the first cell

  // Fills the page as it opens.
  void infoStart();
  // Rewrites the figures while the page is shown.
  void infoUpdFunc();
  // Explains ("setumei") how the items add up to the attack ("kougekiryoku") bonus.
  void kougekiryokuSetumeiButtonON();
  static std::string attackExplanation();

 private:
  void start() override;
  void showHeroes();
  void infoSetItem();
  void fillCell(InfoItem& cell, int index, bool isOwned) const;

  std::vector<GameObject*> cells_;
};

}  // namespace quarvel

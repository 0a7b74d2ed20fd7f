#pragma once

#include "engine/scene/component.h"

namespace quarvel {

class Text;

// The crystal balance shown with the shop, and the bonuses that certain items draw from unspent crystals.
class ShopCrystalBonusUIMana : public Component {
 public:
  Text* crystalText = nullptr;
  Text* titleText = nullptr;
  Text* crystalBounusVauleText = nullptr;    // one line to a bonus
  Text* crystalBounusSetumeiText = nullptr;  // the explanation, while there is no bonus

  // Its captions are written in the player's language when it is first shown; the atlas's warming is told of them
  // beforehand, so that the shop's first opening finds their letters.
  void foreseeCaptions();
  void Open();
  void Close();
  void SetCrystalDisplyChange(int balance);
  void SetCrystalBounusValueText();
  // Counts towards the balance.
  void CrystalTextUPD(float dTime);

 private:
  void start() override;

  double currentCrystalDispley = 0;
  int targetCrystal = 0;
  float cryUpdateTime = 0;
};

}  // namespace quarvel

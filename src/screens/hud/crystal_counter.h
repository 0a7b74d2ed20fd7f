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

  // Its fixed texts, written as it is built, before it is first shown, so that the atlas's warming finds their letters.
  void writeCaptions();
  void Open();
  void Close();
  void SetCrystalDisplyChange(int balance);
  void SetCrystalBounusValueText();
  // Counts towards the balance.
  void CrystalTextUPD(float dTime);

 private:
  double currentCrystalDispley = 0;
  int targetCrystal = 0;
  float cryUpdateTime = 0;
};

}  // namespace quarvel

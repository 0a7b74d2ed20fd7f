#pragma once

#include <array>
#include <vector>

#include "economy/items/gold_chest.h"
#include "engine/scene/component.h"

namespace quarvel {

class Image;
class SkillTounokakeraGraMan;
class Sprite;
class Text;
class WindowUIMana;

// A gold chest's three offers, of which the player must take one. A chest of level 2 gives several levels at once.
class GoldItemGetWindow : public Component {
 public:
  struct OfferViews {
    GameObject* card = nullptr;
    Image* ico = nullptr;
    Text* name = nullptr;
    Text* icoNum = nullptr;  // the number of levels
  };

  WindowUIMana* windowUIMana = nullptr;
  SkillTounokakeraGraMan* skillTounokakeraGraMane = nullptr;
  Text* titleText = nullptr;
  Image* windowImage = nullptr;
  const Sprite* windowSpriteLV1 = nullptr;
  const Sprite* windowSpriteLV2 = nullptr;
  std::array<OfferViews, GoldChest::kOffers> offerViews;

  // `floor` is the chest's floor index.
  void setStart(int floor, int BoxLV);
  void buttonOn(int num);

  const std::vector<GoldChestOffer>& itemList() const { return itemList_; }

 private:
  std::vector<GoldChestOffer> itemList_;
  int BoxLV_ = 0;
};

}  // namespace quarvel

/*
 * Offers the contents of a gold chest and pays out the one that is picked. setStart draws the
 * offers and fills the cards, then buttonOn takes the pick by card index, pays it and reports to
 * the window hub. itemList_ links the two: it holds offers just while a choice is open.
 */
#include "screens/chests/gold_chest_window.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/hub.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "screens/windows/window_hub.h"

namespace quarvel {

void GoldItemGetWindow::setStart(int floor, int BoxLV) {
  BoxLV_ = BoxLV;
  itemList_.clear();
  // Any other level leaves the window hidden and the list empty, so a press is then ignored.
  object().setActive(BoxLV == 1 || BoxLV == 2);
  if (!object().activeSelf()) return;

  titleText->setText(L::g("獲得するアイテムを選択し"));
  windowImage->sprite = BoxLV == 1 ? windowSpriteLV1 : windowSpriteLV2;
  itemList_ = GoldChest::drawOffers(floor, BoxLV);
  for (std::size_t i = 0; i < offerViews.size(); ++i) {
    const OfferViews& views = offerViews[i];
    // With two offers drawn, for example, the card at index 2 is hidden and its views are left
    // untouched.
    views.card->setActive(i < itemList_.size());
    if (i >= itemList_.size()) continue;

    const GoldChestOffer& offer = itemList_[i];
    views.ico->sprite = skillTounokakeraGraMane->GetItemSprite(*offer.row);
    views.name->setText(offer.row->GetName());
    views.icoNum->setText(BoxLV == 2 ? fmt::format("x{}", offer.count) : "");
  }
}

void GoldItemGetWindow::buttonOn(int num) {
  // Also stops a second press, since the first one empties the list.
  if (num < 0 || num >= std::ssize(itemList_)) return;
  // The offer is copied, not bound by reference, because the exchanged list is a temporary that
  // ends with this line.
  const GoldChestOffer offer = std::exchange(itemList_, {})[num];
  windowUIMana->mainC->mainParaMana->getGoldItem(*offer.row, offer.count);

  if (BoxLV_ == 1) {
    // The wrapper reads when called with no argument and writes when given one; the next line
    // moves the stored floor on to the next gold-item floor. Level 2 chests leave it alone.
    constexpr auto& collectedUpTo = DataVIro81Wrapper::notUserGetGoldItemBestFloor_bfo9;
    collectedUpTo(EnemyFloorManager::getEnemyDropGoldItemNextFloor(collectedUpTo()));
    DataVIro81Wrapper::Save();
  }
  object().setActive(false);
  windowUIMana->goldTakarabakoWindowClose(BoxLV_);
}

}  // namespace quarvel

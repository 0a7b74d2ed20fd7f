/*
 * Finds an item's icon by its id; an id outside the list throws.
 */
#include "battle/sprites/icons.h"

#include "economy/items/item_table.h"

namespace quarvel {

const Sprite* SkillTounokakeraGraMan::GetItemSprite(const ItemData_DO& itemData_DO) const {
  return item.at(itemData_DO.itemID);
}

}  // namespace quarvel

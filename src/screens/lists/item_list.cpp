/*
 * Binds rows to item data by index and limits the scroll list to the items owned, showing a help
 * image and text while there are none. The length set at first is the ceiling that seigen() then
 * narrows, again on each enabling of the tab.
 */
#include "screens/lists/item_list.h"

#include "battle/sprites/icons.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"

namespace quarvel {

void ListKakeraContentMane::setContentList(const std::vector<UIScrollContent*>& rows) {
  contentList = rows;
  uiScrollC->setItemTimes(KakeraParameMane::getItemSyuMaxTimes());
  seigen();
  soubiSetumeiText->setText(L::g_item("setumei"));
}

void ListKakeraContentMane::seigen() {
  const int owned = ItemFuncExtends::GetItemIdTypeSum();
  soubiSetumeiImage->object().setActive(owned == 0);
  soubiSetumeiText->object().setActive(owned == 0);
  // The limit is an index, not a count: 3 items give 2, and none gives -1, which hides the rows.
  uiScrollC->setSeigenTime(owned - 1);
}

void ListKakeraContentMane::itemUpdate(UIScrollContent& content, int /*listID*/, int contentID) {
  const auto item = KakeraParameMane::GetDataFromIndex(contentID);
  KakeraListContent& row = *content.itemListContent;
  row.imageIcon->sprite = skillTounokakeraGraMane->GetItemSprite(*item->itemData_DO);
  row.textName->setText(item->name);
  row.textSetumei->setText(item->setumei + "\n" + item->paraStr);
}

}  // namespace quarvel

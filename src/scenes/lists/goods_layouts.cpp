/*
 * Lays out the item list and the shop list. Each build function adds a hidden page with its
 * manager, passes along a row builder that the recycling list keeps for making rows, then connects
 * the manager to the game and to the panel. Both row builders share the picture, name and
 * description, and enter pointers to those views in a content component on the card.
 */
#include "battle/main_game.h"
#include "economy/hub.h"
#include "scenes/lists/list_kit.h"
#include "scenes/lists/list_layouts.h"
#include "screens/lists/item_list.h"
#include "screens/lists/list_panel.h"
#include "screens/lists/shop_list.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

// What an item and a shop good have in common.
struct Showcase {
  Image* picture;
  Text* name;
  Text* description;
};

// On a card 126 high the name takes 6 to 38, the rule 39 to 41 and the description 43 to 118. The
// right margin is what differs: 8 for items, 180 for goods, which keeps the texts clear of the buy
// column.
Showcase showcase(GameObject& card, const std::string& name, float rightMargin) {
  const Place heading = fill(kRowTextLeft + 4, 6, rightMargin, kCardHeight - 38);
  nameRule(card).color = kSky.withAlpha(0.45f);
  Text& description =
      label(card, name + ".description", fill(kRowTextLeft + 4, 43, rightMargin, 8), Type{22}.wrapped().left());
  description.style.lineSpacing = -6;
  // The icon starts without a sprite, so the row's content has to supply one through the returned
  // pointer.
  return {&framedIcon(card, "", left(kRowPadding, 100, 100)), &label(card, name + ".name", heading, kRowName),
          &description};
}

void buildItemRow(UIScrollContent& row, Image& face) {
  auto& views = *(row.itemListContent = &face.object().add<KakeraListContent>());
  const Showcase item = showcase(face.object(), "item", kRowPadding);
  views.imageIcon = item.picture;
  views.textName = item.name;
  views.textSetumei = item.description;
}

void buildShopRow(UIScrollContent& row, Image& face) {
  auto& views = *(row.shopListContent = &face.object().add<ShopListContent>());
  const Showcase good = showcase(face.object(), "shop", kRowTextRight);
  views.imageIcon = good.picture;
  views.textTitleNameTMP = good.name;
  views.textSetumei = good.description;

  GameObject& column = buyColumn(face.object());
  // There is just one button here, so the condition always holds and the column stays raised by
  // (27 - 7) * 126 / 154, about 16.4.
  centreWhile(column, [] { return true; });
  const BuyButton buy = buyButton(column, "shop.buy", "icons/crystal");
  // The members of buy are references, so these are addresses of scene objects and stay good after
  // the local struct is gone.
  views.buttonLVUP = &buy.button;
  views.buttonCLVUP = &buy.forwarder;
  views.buttonIcon = &buy.currency;
  views.textLvUpTitle = &buy.title;
  views.textCost = &buy.price;
}

}  // namespace

// scene.mainGame and its mainParaMana are dereferenced during the build, so both must be set
// beforehand.
void buildItemList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet) {
  auto& list = addListPage<ListKakeraContentMane>(scene, sheet, "item_list", buildItemRow);
  list.skillTounokakeraGraMane = scene.mainGame->mainParaMana->skillTounokakeraGraMane;
  // Added after the list, so the chest and its help text lie on top of the rows. The chest ends at
  // 160 and the text begins at 172.
  list.soubiSetumeiImage = &icon(list.object(), "icons/chest_red", top(40, 120, 120));
  list.soubiSetumeiText = &label(list.object(), "item.help", fill(48, 172, 48, 24), kParagraph.centred());
  panel.listKakeraContentMane = &list;
}

void buildShopList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet) {
  auto& list = addListPage<ListShopContentMane>(scene, sheet, "shop_list", buildShopRow);
  list.shopParameMane = scene.mainGame->mainParaMana->shopParameMane;
  list.skillTounokakeraGraMane = scene.mainGame->mainParaMana->skillTounokakeraGraMane;
  list.myManaC = scene.mainGame->myMana;
  panel.listShopContentMane = &list;
}

}  // namespace quarvel

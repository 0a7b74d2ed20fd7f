#pragma once

#include <functional>
#include <string>

#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/lists/recycling_list.h"
#include "screens/widgets/pointer_forwarders.h"

// What the four lists are made of. A row is a card with a picture at the left, texts in the middle and what can be
// bought at the right.
namespace quarvel {

constexpr float kRowPadding = 10;
constexpr float kRowTextLeft = 122;
constexpr float kBuyWidth = 186;
constexpr float kRowTextRight = kBuyWidth + 2 * kRowPadding;

// Fills one row's card and enters its views in the row.
using RowBuilder = std::function<void(UIScrollContent& row, Image& card)>;

void buildRecyclingList(ExtendsListContentMane& manager, float cardHeight, RowBuilder buildRow);

// A hidden page of the list panel, with its manager and its list.
template <class Manager>
Manager& addListPage(GameScene& scene, GameObject& sheet, std::string name, float cardHeight, RowBuilder buildRow) {
  GameObject& page = kit::group(sheet, std::move(name));
  page.setActive(false);
  auto& manager = page.add<Manager>();
  manager.mainC = scene.mainGame;
  buildRecyclingList(manager, cardHeight, std::move(buildRow));
  return manager;
}

// Gives a button in a row its forwarder. Until the manager says otherwise, a press on it may still drag the list.
ButtonScriptUpDownClick& addForwarder(Button& button);

// The gold button of a row: what it does, over a currency icon and the price.
struct BuyButton {
  ButtonW& button;
  ButtonScriptUpDownClick& forwarder;
  Text& title;
  Image& currency;
  Text& price;
};
BuyButton buyButton(GameObject& card, const std::string& name, std::string_view currencySprite);

}  // namespace quarvel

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

constexpr float kCardHeight = 126;  // three rows, and the edge of a fourth, fit the panel
constexpr float kRowPadding = 8;
constexpr float kRowTextLeft = 114;
constexpr float kBuyWidth = 164;
constexpr float kRowTextRight = kBuyWidth + 2 * kRowPadding;
constexpr theme::Type kRowName = theme::kHeading.left().in(theme::kGold);

// Fills one row's card and enters its views in the row.
using RowBuilder = std::function<void(UIScrollContent& row, Image& card)>;

void buildRecyclingList(ExtendsListContentMane& manager, RowBuilder buildRow);

// A hidden page of the list panel, with its manager and its list.
template <class Manager>
Manager& addListPage(GameScene& scene, GameObject& sheet, std::string name, RowBuilder buildRow) {
  GameObject& page = kit::group(sheet, std::move(name));
  page.setActive(false);
  auto& manager = page.add<Manager>();
  manager.mainC = scene.mainGame;
  buildRecyclingList(manager, std::move(buildRow));
  return manager;
}

// Gives a button in a row its forwarder. Until the manager says otherwise, a press on it may still drag the list.
ButtonScriptUpDownClick& addForwarder(Button& button);

// The line under a row's name.
Image& nameRule(GameObject& card);

// The gold button of a row: what it does, over a currency icon and the price.
struct BuyButton {
  ButtonW& button;
  ButtonScriptUpDownClick& forwarder;
  Text& title;
  Image& currency;
  Text& price;
};
// The column at a card's right. The rows size their buttons for a taller card, so it is drawn a little smaller.
GameObject& buyColumn(GameObject& card);
BuyButton buyButton(GameObject& column, const std::string& name, std::string_view currencySprite);
// Raises the column's one button to the middle of the card while the condition holds.
void centreWhile(GameObject& column, std::function<bool()> condition);

}  // namespace quarvel

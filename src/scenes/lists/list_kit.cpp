#include "scenes/lists/list_kit.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr Color kPlainCard = Color::rgb(0x687487);
constexpr float kCardGap = 6;
constexpr float kFirstCardTop = 8;
constexpr float kColumnHeight = 154;  // before it is scaled down to the card
constexpr float kColumnScale = kCardHeight / kColumnHeight;
constexpr float kBuyHeight = 100;
constexpr float kBuyBottom = 7;
// The price line: the coin or crystal a little taller than the digits' box, then the price, clear of both.
constexpr float kCurrencyLeft = -2;
constexpr float kCurrencySize = 30;
constexpr float kPriceLeft = 31;
constexpr float kPriceRightMargin = 8;  // inside the button's face

void holdListWhilePressed(ButtonScriptUpDownExit& forwarder) {
  forwarder.down = [](int) { UIScroll::buttonDown(); };
  forwarder.up = [](int) { UIScroll::buttonUp(); };
}

}  // namespace

void buildRecyclingList(ExtendsListContentMane& manager, RowBuilder buildRow) {
  // The list's own gap and top margin are wider than looks well. So the cards reach into the gap, and the list's
  // window begins above the part that is seen.
  constexpr float kOverhang = (UIScroll::kRowGap - kCardGap) / 2;
  const float rowHeight = kCardHeight - 2 * kOverhang;

  GameObject& page = manager.object();
  page.add<ClipMask>();
  const float hidden = UIScroll::kTopMargin - kFirstCardTop - kOverhang;
  GameObject& window = hitArea(page, "window", fill(0, -hidden, 0, 0).pivotedAt({0.5f, 1}));
  const Place rowPlace = acrossTop(0, rowHeight).pivotedAt({0.5f, 1});

  auto& list = page.add<UIScroll>();
  list.listContentMane = &manager;
  list.maskRT = &window.rect();
  list.contentViewRT = &group(window, "rows", rowPlace).rect();
  list.canvasBSEnter = &page.add<ButtonScriptEnter>();
  list.content = {"row",
                  [rowPlace, buildRow = std::move(buildRow)](GameObject& object) -> UIScrollContent& {
                    rowPlace.applyTo(object.rect());
                    auto& row = object.add<UIScrollContent>();
                    row.buttonScript1 = &object.add<ButtonScriptUpDownExit>();
                    holdListWhilePressed(*row.buttonScript1);
                    hitArea(object, "grip", fill(0, -UIScroll::kRowGap / 2, 0, -UIScroll::kRowGap / 2));
                    // The rows tint their cards in greys, which this sprite turns into the panels' blues.
                    buildRow(row, image(object, "ui/card_blue", fill(4, -kOverhang, 4, -kOverhang), kPlainCard));
                    return row;
                  },
                  false};
  manager.uiScrollC = &list;
}

ButtonScriptUpDownClick& addForwarder(Button& button) {
  auto& forwarder = button.object().add<ButtonScriptUpDownClick>();
  holdListWhilePressed(forwarder);
  return forwarder;
}

Image& nameRule(GameObject& card) { return image(card, "ui/underline", topLeft(kRowTextLeft + 4, 39, 390, 2)); }

GameObject& buyColumn(GameObject& card) {
  GameObject& column =
      group(card, "column", bottomRight(kRowPadding, 0, kBuyWidth / kColumnScale, kColumnHeight).pivotedAt({1, 0}));
  column.setLocalScale(kColumnScale);
  return column;
}

void centreWhile(GameObject& column, std::function<bool()> condition) {
  constexpr float kRise = ((kColumnHeight - kBuyHeight) / 2 - kBuyBottom) * kColumnScale;
  beforeDrawing(column, [&column, condition = std::move(condition)] {
    column.rect().setAnchoredPosition({-kRowPadding, condition() ? kRise : 0});
  });
}

BuyButton buyButton(GameObject& column, const std::string& name, std::string_view currencySprite) {
  ButtonW& made = button(column, name, acrossBottom(kBuyBottom, kBuyHeight).pivotedAt({0.5f, 0}), ButtonKind::Primary);
  GameObject& face = group(made.object(), "face", fill(6, 7, 6, 13));
  Text& title = *made.buttonTMP;
  title.object().setParent(face);
  cell(0, 1, 2).applyTo(title.rect());
  title.style.fontSize = kBody.size;
  title.style.wrap = false;

  GameObject& priceLine = group(face, "price", cell(1, 1, 2));
  // A long price, such as a Japanese one with its unit words, gets the width that the coin leaves, short of the
  // button's rounded edge.
  Image& currency = icon(priceLine, currencySprite, left(kCurrencyLeft, kCurrencySize, kCurrencySize));
  Text& price = label(priceLine, name + ".price", fill(kPriceLeft, -2, kPriceRightMargin, -2), kTitle.in(kInk));
  // Without a price, the title has the whole face to itself.
  beforeDrawing(face, [&title, &price, lines = 2]() mutable {
    const int wanted = price.text().empty() ? 1 : 2;
    if (std::exchange(lines, wanted) != wanted) cell(0, 1, wanted).applyTo(title.rect());
  });
  return {made, addForwarder(made), title, currency, price};
}

}  // namespace quarvel

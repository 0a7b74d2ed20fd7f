/*
 * Builds the scrolling list of a page and the gold buy button of a row. The list keeps a recipe
 * that makes one row: it places the row, adds the press forwarder and the grip, and lets the
 * caller's row builder fill the card. Rows and their buttons report presses and releases to the
 * scroll code, so that a drag can begin on either.
 */
#include "scenes/lists/list_parts.h"

#include "engine/ui/canvas.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kCardGap = 8;
constexpr float kFirstCardTop = 26;  // clear of the buttons on the panel's rim

// Both handlers ignore their argument and call static functions, so they hold no reference to any
// one list.
void holdListWhilePressed(ButtonScriptUpDownExit& forwarder) {
  forwarder.down = [](int) { UIScroll::buttonDown(); };
  forwarder.up = [](int) { UIScroll::buttonUp(); };
}

}  // namespace

void buildRecyclingList(ExtendsListContentMane& manager, float cardHeight, RowBuilder buildRow) {
  // The list's own gap and top margin are wider than looks well. So the cards reach into the gap, and the list's
  // window begins above the part that is seen.
  constexpr float kOverhang = (UIScroll::kRowGap - kCardGap) / 2;
  // With a row gap of 20, say, the overhang is (20 - 8) / 2 = 6. A card of 120 then gets a row of
  // 108, and 20 - 12 = 8 units stay free between two cards.
  const float rowHeight = cardHeight - 2 * kOverhang;

  GameObject& page = manager.object();
  page.add<ClipMask>();
  // The first card lies at the list's top margin less the overhang, measured from the window's
  // top. Raising the window by this amount brings that card to 26 below the page's top.
  const float hidden = UIScroll::kTopMargin - kFirstCardTop - kOverhang;
  GameObject& window = hitArea(page, "window", fill(0, -hidden, 0, 0).pivotedAt({0.5f, 1}));
  const Place rowPlace = acrossTop(0, rowHeight).pivotedAt({0.5f, 1});

  auto& list = page.add<UIScroll>();
  list.listContentMane = &manager;
  list.maskRT = &window.rect();
  list.contentViewRT = &group(window, "rows", rowPlace).rect();
  list.canvasBSEnter = &page.add<ButtonScriptEnter>();
  // The recipe outlives this call, so it holds the place and the row builder by value.
  list.content = {"row",
                  [rowPlace, buildRow = std::move(buildRow)](GameObject& object) -> UIScrollContent& {
                    rowPlace.applyTo(object.rect());
                    auto& row = object.add<UIScrollContent>();
                    row.buttonScript1 = &object.add<ButtonScriptUpDownExit>();
                    holdListWhilePressed(*row.buttonScript1);
                    // The grip reaches half a gap beyond the row at both ends, so the grips of
                    // neighbouring rows meet and a drag can also begin between two cards.
                    hitArea(object, "grip", fill(0, -UIScroll::kRowGap / 2, 0, -UIScroll::kRowGap / 2));
                    buildRow(row, card(object, fill(4, -kOverhang, 4, -kOverhang)));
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

BuyButton buyButton(GameObject& card, const std::string& name, std::string_view currencySprite) {
  ButtonW& made =
      button(card, name, bottomRight(kRowPadding, 7, kBuyWidth, 100).pivotedAt({0.5f, 0}), ButtonKind::Primary);
  GameObject& face = group(made.object(), "face", fill(10, 7, 10, 13));
  Text& title = *made.buttonTMP;
  // The button's own caption moves into the face, where it takes the upper of two halves and the
  // price line the lower.
  title.object().setParent(face);
  cell(0, 1, 2).applyTo(title.rect());
  title.style.fontSize = kSmall.size;
  title.style.wrap = false;

  GameObject& priceLine = group(face, "price", cell(1, 1, 2));
  return {made, addForwarder(made), title, icon(priceLine, currencySprite, left(0, 28, 28)),
          label(priceLine, name + ".price", fill(30, -2, 10, -2), kHeading.in(kInk))};
}

}  // namespace quarvel

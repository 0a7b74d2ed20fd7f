/*
 * Builds the window that shows an item and the window that offers the choices of a gold chest.
 * Both builders start from a kit window, add the screen's component to its root and store pointers
 * to the widgets in that component, which fills them later. The buttons call back into the
 * component by reference, so it has to live as long as they do. Widgets are added from back to
 * front.
 */
#include "scenes/economy/chest_windows.h"

#include "engine/frame_time.h"
#include "scenes/kit/kit.h"
#include "screens/chests/gold_chest_window.h"
#include "screens/chests/item_window.h"

namespace quarvel {

using namespace kit;
using namespace theme;

namespace {

// Turns its object slowly.
class Spinner : public Component {
  void update() override {
    // A full turn takes about 26 seconds (360 / 14). The fmod keeps the angle within one turn, so
    // it does not grow until small steps are lost to rounding.
    constexpr float kDegreesPerSecond = -14;
    object().setRotation(std::fmod(object().rotation() + kDegreesPerSecond * Time::deltaTime(), 360.0f));
  }
};

// The whole card is the button. The icon and the texts start without content and are returned for
// the window to fill.
GoldItemGetWindow::OfferViews buildOffer(GameObject& row, int index, Action onPick) {
  ButtonW& card = spriteButton(row, fmt::format("gold_chest.{}", index), "ui/row",
                               cell(index, GoldChest::kOffers, 1, kGap), std::move(onPick));
  GameObject& face = card.object();
  image(face, "ui/glow", top(2, 164, 164), kGold.withAlpha(0.4f));
  return {
      .card = &face,
      .ico = &icon(face, "", top(22, 124, 124)),
      .name = &label(face, "name", acrossBottom(12, 64, 10), kSmall.bold().wrapped()),
      .icoNum = &label(face, "levels", topRight(10, 112, 100, 42), kTitle.in(kGold).right().outlined()),
  };
}

}  // namespace

// It dims the game as every window does, but takes no touches outside its frame, so that the player can go on
// tapping the red chest.
ItemGetWindow& buildItemWindow(GameObject& parent) {
  const Window window = kit::window(parent, "item", {560, 600});
  window.backdrop.raycastTarget = false;
  window.frame.rect().setAnchoredPosition({0, -90});
  auto& item = window.root.add<ItemGetWindow>();
  item.titleText = &window.title;

  GameObject& stage = group(window.body, "stage", top(6, 200, 200));
  // The negative margin lets the rays reach 22 past the stage on each side, 244 across instead of
  // 200.
  image(stage, "ui/rays", fill(-22), kGold.withAlpha(0.55f)).object().add<Spinner>();
  image(stage, "ui/glow", fill(), kGold.withAlpha(0.5f));
  item.icoImage = &icon(stage, "", centred(150, 150));

  item.nameText = &label(window.body, "name", acrossTop(208, 44), kTitle.in(kGold).outlined());
  // The sheet starts 8 below the name, which ends at 252, and stops above the close button.
  Image& sheet = well(window.body, fill(0, 260, 0, kButtonHeight + kGap));
  item.setumeiText = &label(sheet.object(), "description", fill(16, 8, 16, 8), kBody.wrapped());
  localise(
      *window.choice("close", Window::Side::Middle, ButtonKind::Primary, [&item] { item.BUTTON_Close(); }).buttonTMP,
      "閉じる");
  return item;
}

GoldItemGetWindow& buildGoldChestWindow(GameObject& parent) {
  const Window window = kit::window(parent, "gold_chest", {660, 440}, "ui/panel_gold");
  auto& chest = window.root.add<GoldItemGetWindow>();
  chest.windowImage = &window.frame;
  chest.windowSpriteLV1 = Sprite::get("ui/panel_gold");
  chest.windowSpriteLV2 = Sprite::get("ui/panel_royal");

  GameObject& crest = group(window.frame.object(), "crest", top(-84, 140, 140));
  image(crest, "ui/rays", fill(-50), kGold.withAlpha(0.7f)).object().add<Spinner>();
  for (const auto& [frame, sprite] :
       {std::pair(chest.windowSpriteLV1, "icons/chest_gold"), std::pair(chest.windowSpriteLV2, "icons/chest_gold2")}) {
    // Both crests lie in one place, and the frame's sprite decides which shows, so changing the
    // frame changes the crest too. The sprite is copied into the closure because the loop variable
    // is gone when the test runs.
    showWhile(icon(crest, sprite, fill()), [&chest, shown = frame] { return chest.windowImage->sprite == shown; });
  }
  chest.titleText = &label(window.body, "prompt", acrossTop(14, 84), kHeading.wrapped().outlined());

  GameObject& row = group(window.body, "offers", acrossBottom(8, 236));
  for (int i = 0; i < GoldChest::kOffers; ++i) {
    // The index is captured by value, so each card reports its own number.
    chest.offerViews[i] = buildOffer(row, i, [&chest, i] { chest.buttonOn(i); });
  }
  return chest;
}

}  // namespace quarvel

/*
 * Makes the pressable widgets, all of them through spriteButton(), which puts a ButtonW on the
 * object of an image. The other functions add a label, an icon or a second sprite to what it
 * returns. A look that depends on state is polled: pickSprite() asks a condition before drawing
 * and swaps the sprite.
 */
#include "scenes/kit/buttons.h"

#include <fmt/format.h>

namespace quarvel::kit {
namespace {

// Both sprites are looked up once, here; only the condition runs at drawing time. Whatever
// `condition` refers to must live as long as the image's object.
void pickSprite(Image& image, std::function<bool()> condition, std::string_view ifTrue, std::string_view ifFalse) {
  beforeDrawing(image.object(), [&image, condition = std::move(condition), yes = Sprite::get(ifTrue),
                                 no = Sprite::get(ifFalse)] { image.sprite = condition() ? yes : no; });
}

std::string_view faceOf(ButtonKind kind) {
  // In the order of ButtonKind, whose value is the index, so a new kind needs its face at the same
  // position.
  constexpr std::string_view kFaces[] = {"ui/button_gold", "ui/button_blue", "ui/button_green", "ui/button_red"};
  return kFaces[static_cast<int>(kind)];
}

// Inside the face, above the lip.
Place labelPlace(float left = 12) { return fill(left, 5, 12, 11); }

}  // namespace

ButtonW& spriteButton(GameObject& parent, std::string name, std::string_view sprite, const Place& place,
                      Action onClick) {
  Image& face = image(parent, sprite, place);
  face.object().setName(std::move(name));
  face.raycastTarget = true;
  auto& made = face.object().add<ButtonW>();
  made.image = &face;
  // Both states share one sprite until a caller sets `high`, as tabs() does.
  made.normal = made.high = face.sprite;
  made.onClick = std::move(onClick);
  return made;
}

ButtonW& button(GameObject& parent, std::string name, const Place& place, ButtonKind kind, Action onClick) {
  ButtonW& made = spriteButton(parent, std::move(name), faceOf(kind), place, std::move(onClick));
  theme::Type type = theme::kHeading.wrapped();
  if (kind == ButtonKind::Primary) {
    type = type.in(theme::kInk);
    // Cleared because the grey face below already shows that the button is disabled.
    made.disabledLook = {};
    pickSprite(
        *made.image, [&made] { return made.interactable; }, faceOf(kind), "ui/button_grey");
  }
  made.buttonTMP = &label(made.object(), "label", labelPlace(), type);
  made.buttonTMP->style.lineSpacing = -12;
  return made;
}

ButtonW& button(GameObject& parent, std::string name, std::string key, const Place& place, ButtonKind kind,
                Action onClick) {
  ButtonW& made = button(parent, std::move(name), place, kind, std::move(onClick));
  localise(*made.buttonTMP, std::move(key));
  return made;
}

Image& addIcon(ButtonW& button, std::string_view sprite) {
  constexpr float kSize = 46;
  constexpr float kMargin = 12;
  // Moves the label clear of the icon: it now starts at 12 + 46 + 4 = 62 instead of 12. The button
  // must have a label, so one straight from spriteButton() will not do.
  labelPlace(kMargin + kSize + 4).applyTo(button.buttonTMP->rect());
  Place place = left(kMargin, kSize, kSize);
  // The label's insets are 5 above and 11 below, so its middle lies (11 - 5) / 2 = 3 above the
  // button's. The icon is raised to match.
  place.position.y += 3;
  return icon(button.object(), sprite, place);
}

ButtonW& roundButton(GameObject& parent, std::string name, std::string_view iconSprite, const Place& place,
                     Action onClick) {
  ButtonW& made = spriteButton(parent, std::move(name), "ui/round_button", place, std::move(onClick));
  // Anchored by fractions, so the icon takes the middle 66% of the frame at whatever size.
  icon(made.object(), iconSprite, {.anchorMin = Vec2(0.17f), .anchorMax = Vec2(0.83f)});
  return made;
}

ButtonW& closeButton(GameObject& parent, std::string name, const Place& place, Action onClick) {
  return spriteButton(parent, std::move(name), "ui/close", place, std::move(onClick));
}

ButtonW& helpButton(GameObject& parent, std::string name, const Place& place, Action onClick) {
  return spriteButton(parent, std::move(name), "icons/question", place, std::move(onClick));
}

std::vector<ButtonW*> tabs(GameObject& parent, const std::string& name, const Place& place, int count, int columns,
                           const std::function<void(int)>& onSelect) {
  GameObject& grid = group(parent, name, place);
  // Rounded up: 5 tabs in 3 columns give (5 + 2) / 3 = 2 rows. `columns` must not be zero.
  const int rows = (count + columns - 1) / columns;
  std::vector<ButtonW*> made;
  for (int i = 0; i < count; ++i) {
    ButtonW& tab = spriteButton(grid, fmt::format("{}.{}", name, i), "ui/tab_off", cell(i, columns, rows, 4),
                                [onSelect, i] { onSelect(i); });
    tab.high = Sprite::get("ui/tab_on");
    tab.buttonTMP = &label(tab.object(), "label", fill(8, 8, 8, 4), theme::kSmall.bold().wrapped().outlined());
    made.push_back(&tab);
  }
  return made;
}

ButtonW& toggle(GameObject& parent, std::string name, const Place& place, std::function<bool()> isOn, Action onClick) {
  ButtonW& made = spriteButton(parent, std::move(name), "", place, std::move(onClick));
  // Invisible but still a touch target; the picture laid over it shows the state.
  made.image->color = Color::clear();
  switchPicture(made.object(), fill(), std::move(isOn));
  return made;
}

Image& switchPicture(GameObject& parent, const Place& place, std::function<bool()> isOn) {
  Image& picture = icon(parent, "ui/switch_off", place);
  pickSprite(picture, std::move(isOn), "ui/switch_on", "ui/switch_off");
  return picture;
}

}  // namespace quarvel::kit

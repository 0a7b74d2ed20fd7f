/*
 * Builds the display widgets by stacking small steps: group makes a placed child, image and label
 * put a graphic on one, and the more specific widgets are images or labels with fixed sprites,
 * places or flags. Whatever has to change later hangs on the widget's own object as a component
 * that works in lateUpdate, so it runs only while that object is active.
 */
#include "scenes/kit/widgets.h"

#include <optional>

#include "foundation/text/localisation.h"
#include "screens/widgets/pointer_forwarders.h"

namespace quarvel::kit {
namespace {

// Keeps a label in the current language, which is not known yet while the scenes are built.
class LocalisedText : public Component {
 public:
  LocalisedText(Text& text, std::string key) : text_(text), key_(std::move(key)) {}

 private:
  // Without this, a text shown after a language change could appear in the old language until its
  // next lateUpdate.
  void onEnable() override { lateUpdate(); }

  void lateUpdate() override {
    // The lookup and setText run only when the language number changes. Text that other code
    // writes into this label therefore stays until the next change.
    if (language_ == L::gcountryNum) return;
    language_ = L::gcountryNum;
    text_.setText(L::g(key_));
  }

  Text& text_;
  std::string key_;
  // Empty until the first lookup, so the first comparison fails whatever the language number is,
  // and the text gets set.
  std::optional<int> language_;
};

class FrameAction : public Component {
 public:
  // The action is called unchecked every frame, so it must not be an empty function.
  explicit FrameAction(std::function<void()> action) : action_(std::move(action)) {}

 private:
  void lateUpdate() override { action_(); }

  std::function<void()> action_;
};

}  // namespace

GameObject& group(GameObject& parent, std::string name, const Place& place) {
  GameObject& object = parent.addChild(std::move(name));
  place.applyTo(object.rect());
  return object;
}

GameObject& hitArea(GameObject& parent, std::string name, const Place& place) {
  return group(parent, std::move(name), place).add<InvisibleGraphicButtonExt>().object();
}

// The sprite's name doubles as the object's name, with "image" standing in for an empty one. Touch
// is switched off here, so a caller that wants the picture to stop the pointer has to switch it on
// again, as backdrop does.
Image& image(GameObject& parent, std::string_view sprite, const Place& place, Color tint) {
  GameObject& object = group(parent, std::string(sprite.empty() ? "image" : sprite), place);
  auto& picture = object.add<Image>(sprite.empty() ? nullptr : Sprite::get(sprite), tint);
  picture.raycastTarget = false;
  return picture;
}

Image& icon(GameObject& parent, std::string_view sprite, const Place& place) {
  Image& picture = image(parent, sprite, place);
  picture.preserveAspect = true;
  return picture;
}

// The icon sits 9 inside the frame on each side, so a 100 x 100 place leaves it 82 x 82. The
// result is the icon; reach the frame through its parent.
Image& framedIcon(GameObject& parent, std::string_view sprite, const Place& place) {
  return icon(image(parent, "ui/slot", place).object(), sprite, fill(9));
}

Image& plate(GameObject& parent, const Place& place, Color tint) { return image(parent, "ui/plate", place, tint); }

Image& card(GameObject& parent, const Place& place, Color tint) { return image(parent, "ui/card", place, tint); }

Image& well(GameObject& parent, const Place& place) { return image(parent, "ui/well", place); }

Image& divider(GameObject& parent, float top, float margin) {
  return image(parent, "ui/divider", acrossTop(top, 12, margin));
}

Image& badge(GameObject& parent) { return icon(parent, "ui/badge", topRight(-6, -8, 34, 34)); }

Image& backdrop(GameObject& parent, Color tint) {
  // Far larger than any parent, so that it covers the screen from inside an inset or shifted one too.
  Image& cover = image(parent, "", centred(4000, 4000), tint);
  cover.object().setName("backdrop");
  cover.raycastTarget = true;
  return cover;
}

Text& label(GameObject& parent, std::string name, const Place& place, const theme::Type& type) {
  const TextStyle style{.fontSize = type.size,
                        .minFontSize = theme::kSmallestText,
                        .align = type.align,
                        .verticalAlign = type.verticalAlign,
                        .bold = type.isBold,
                        .wrap = type.wraps,
                        .balance = type.balances};
  auto& text = group(parent, std::move(name), place).add<Text>("", style, type.color);
  text.outlineWidth = type.outline;
  text.outlineColor = theme::kNight;
  return text;
}

Text& caption(GameObject& parent, std::string key, const Place& place, const theme::Type& type) {
  return localise(label(parent, "caption", place, type), std::move(key));
}

Text& localise(Text& text, std::string key) {
  text.object().add<LocalisedText>(text, std::move(key));
  return text;
}

void beforeDrawing(GameObject& object, std::function<void()> restyle) { object.add<FrameAction>(std::move(restyle)); }

// Switches the graphic and not its object: an inactive object would get no more lateUpdate calls,
// and the condition could never bring it back. The condition runs every frame, so keep it cheap,
// and whatever it captures must outlive the graphic.
void showWhile(Graphic& graphic, std::function<bool()> condition) {
  beforeDrawing(graphic.object(), [&graphic, condition = std::move(condition)] { graphic.setEnabled(condition()); });
}

Image& gauge(GameObject& parent, const Place& place, Color tint) {
  Image& trough = image(parent, "ui/gauge_back", place);
  // The pivot is moved to the middle of the left edge so that scaling the bar horizontally
  // shortens it from the right while its left end stays 4 inside the trough.
  return image(trough.object(), "ui/gauge_fill", fill(4).pivotedAt({0, 0.5f}), tint);
}

}  // namespace quarvel::kit

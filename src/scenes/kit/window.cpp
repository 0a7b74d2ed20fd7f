/*
 * Assembles a window as a tree: the root fills its parent and holds the dimmer and, above it, the
 * frame, which carries the ribbon, the body and any corner buttons. A component on the frame plays
 * the opening and keeps the ribbon in step with the title. The Window handed back holds only
 * references into that tree, so it may be copied freely but must not be used after the objects are
 * gone.
 */
#include "scenes/kit/window.h"

#include <fmt/format.h>

#include "engine/tween.h"

namespace quarvel::kit {
namespace {

constexpr float kChoiceOffset = 110;  // of each of two choices from the middle
constexpr float kCornerOverhang = -16;

// Lets the frame spring open, and hides the ribbon of an untitled window, or shows the game's name on it.
class FrameDressing : public Component {
 public:
  explicit FrameDressing(const Text& title) : title_(title) {}

  void nameWhenUntitled(Image& name) { name_ = &name; }

 private:
  void onEnable() override {
    // Reopening within the 0.14 seconds would otherwise leave two tweens setting the same scale.
    killTweens(*this);
    tween(*this, 0.14f, [this](float progress) {
      object().setLocalScale(blend(0.92f, 1.0f, progress));
    }).ease(Ease::OutBack);
  }

  void lateUpdate() override {
    const bool untitled = title_.text().empty();
    // The title's parent is the ribbon. Once a name image is set the ribbon stays active, and the
    // next line shows that image only while the title is empty.
    title_.object().parent()->setActive(name_ || !untitled);
    if (name_ && name_->enabled() != untitled) name_->setEnabled(untitled);
  }

  const Text& title_;
  Image* name_ = nullptr;
};

}  // namespace

Window window(GameObject& parent, std::string name, Vec2 size, std::string_view frameSprite) {
  return dressAsWindow(parent.addChild(std::move(name), false), size, frameSprite);
}

Window dressAsWindow(GameObject& root, Vec2 size, std::string_view frameSprite) {
  fill().applyTo(root.rect());
  Image& dimmer = backdrop(root);
  Image& frame = image(root, frameSprite, centred(size.x, size.y));
  frame.raycastTarget = true;

  // A 540 x 340 window gets a body of 476 x 256.
  GameObject& body = group(frame.object(), "body", fill(theme::kPadding, 56, theme::kPadding, 28));
  Image& ribbon = image(frame.object(), "ui/ribbon", acrossTop(-24, 72, 60));
  Text& title = label(ribbon.object(), "title", fill(50, 6, 50, 18), theme::kTitle.outlined());
  // This sits on the frame because it deactivates the ribbon; on the ribbon it would stop its own
  // updates and never show it again. nameWhenUntitled looks it up here too.
  frame.object().add<FrameDressing>(title);
  return {root, dimmer, frame, title, body};
}

void Window::nameWhenUntitled() const {
  Image& name = icon(*title.object().parent(), "title/logo_en", centred(120, 46, 0, 4));
  name.preserveAspect = true;
  frame.object().get<FrameDressing>()->nameWhenUntitled(name);
}

ButtonW& Window::addClose(Action onClick) const {
  return closeButton(frame.object(), root.name() + ".close",
                     topRight(kCornerOverhang, kCornerOverhang, theme::kRoundButton, theme::kRoundButton),
                     std::move(onClick));
}

ButtonW& Window::addHelp(Action onClick) const {
  return helpButton(frame.object(), root.name() + ".help",
                    topLeft(kCornerOverhang, kCornerOverhang, theme::kRoundButton, theme::kRoundButton),
                    std::move(onClick));
}

ButtonW& Window::choice(std::string_view name, Side side, ButtonKind kind, Action onClick) const {
  // Side is -1, 0 or 1. Left and Right put the centres 220 apart, which leaves a gap of 12 between
  // buttons 208 wide; Middle would overlap either.
  const float shift = kChoiceOffset * static_cast<float>(side);
  return button(body, fmt::format("{}.{}", root.name(), name),
                bottom(0, theme::kButtonWidth, theme::kButtonHeight, shift), kind, std::move(onClick));
}

Place Window::aboveChoices() { return fill(0, 0, 0, theme::kButtonHeight + theme::kGap); }

}  // namespace quarvel::kit

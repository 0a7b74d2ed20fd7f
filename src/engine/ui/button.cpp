/*
 * Picks the look that fits a button's state and runs its action on a click.
 */
#include "engine/ui/button.h"

namespace quarvel {

Button::Look Button::look() const {
  if (!interactable) return disabledLook;
  // Tested before the press, so a button still held looks normal once the pointer has left it.
  if (!hovered_) return {};
  return pressed_ ? pressedLook : hoverLook;
}

void Button::onPointerClick() {
  if (const std::function<void()> action = onClick; action && interactable) action();
}

}  // namespace quarvel

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/kit/widgets.h"
#include "screens/widgets/button.h"

// What is pressed. A button's name is how scripted play finds it. None of them makes a sound: the behaviour does.
namespace quarvel::kit {

using Action = std::function<void()>;

enum class ButtonKind {
  Primary,    // gold: buy, take, yes. It turns grey while it is not interactable.
  Secondary,  // blue: close, no, a menu entry
  Positive,   // green: watch, join
  Danger,     // red: what cannot be undone
};

// Its label, `buttonTMP`, is left for the behaviour to write.
ButtonW& button(GameObject& parent, std::string name, const Place& place, ButtonKind kind, Action onClick = {});
// The same with the fixed label `key`.
ButtonW& button(GameObject& parent, std::string name, std::string key, const Place& place, ButtonKind kind,
                Action onClick = {});
// Puts an icon at the left of a button's label.
Image& addIcon(ButtonW& button, std::string_view sprite);

// A button that is just this sprite, stretched over its place, with no label.
ButtonW& spriteButton(GameObject& parent, std::string name, std::string_view sprite, const Place& place,
                      Action onClick = {});
// An icon in a round frame.
ButtonW& roundButton(GameObject& parent, std::string name, std::string_view iconSprite, const Place& place,
                     Action onClick = {});
ButtonW& closeButton(GameObject& parent, std::string name, const Place& place, Action onClick = {});
ButtonW& helpButton(GameObject& parent, std::string name, const Place& place, Action onClick = {});

// A grid of `count` tabs named "NAME.0" and so on. The behaviour writes their labels and lights one with onHigh().
std::vector<ButtonW*> tabs(GameObject& parent, const std::string& name, const Place& place, int count, int columns,
                           const std::function<void(int index)>& onSelect);

// An on/off switch, 96 x 48 at its best. It always shows what `isOn` returns.
ButtonW& toggle(GameObject& parent, std::string name, const Place& place, std::function<bool()> isOn, Action onClick);
// Only its picture, for a switch whose touch area is larger.
Image& switchPicture(GameObject& parent, const Place& place, std::function<bool()> isOn);

}  // namespace quarvel::kit

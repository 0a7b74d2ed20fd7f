#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace quarvel {

// A field that takes typed text after a click on its object, until a press elsewhere. Typing adds at the end.
class TextInput : public PointerHandler {
 public:
  Text* label = nullptr;
  // Shown while the field is empty and not being edited; may be unset.
  GameObject* placeholder = nullptr;
  size_t characterLimit = 0;  // 0 is none.
  // Otherwise Enter ends the editing.
  bool multiline = false;
  std::function<void(const std::string&)> onValueChanged;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // The field being edited, or null.
  static TextInput* focused() { return focused_; }
  void handleKey(const InputEvent& event);
  void blur();

  void onPointerClick() override;

 private:
  void onEnable() override { show(); }
  void onDisable() override { blur(); }
  void update() override;
  void show();

  static inline TextInput* focused_ = nullptr;
  std::string text_;
};

}  // namespace quarvel

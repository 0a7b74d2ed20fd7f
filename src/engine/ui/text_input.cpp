/*
 * Edits a string at its end and mirrors it into a label, with one static pointer naming the field
 * that has the focus.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/frame_time.h"
#include "engine/text/utf8.h"

namespace quarvel {

void TextInput::setText(std::string_view text) {
  if (characterLimit > 0) text = firstCharacters(text, characterLimit);
  const bool changed = text != text_;
  text_ = std::string(text);
  show();
  if (changed && onValueChanged) onValueChanged(text_);
}

void TextInput::handleKey(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) {
    setText(text_ + event.text);
  } else if (event.kind == InputEvent::Kind::Backspace) {
    // Counts characters, not bytes, so a multi-byte character goes whole; the check for empty
    // keeps the count from dropping below 0.
    if (!text_.empty()) setText(firstCharacters(text_, characterCount(text_) - 1));
  } else if (multiline) {
    setText(text_ + '\n');
  } else {
    blur();
  }
}

void TextInput::blur() {
  // Also runs when a field without the focus is disabled, so it must not take the focus from
  // another.
  if (focused_ == this) focused_ = nullptr;
  show();
}

void TextInput::onPointerClick() {
  focused_ = this;
  show();
}

void TextInput::update() {
  if (focused_ == this) show();
}

void TextInput::show() {
  const bool editing = focused_ == this;
  if (placeholder) placeholder->setActive(text_.empty() && !editing);
  if (!label) return;

  // A zero-width space after each "<" keeps typed text from being read as tags.
  std::string shown;
  for (const char byte : text_) shown += byte == '<' ? std::string("<\u200b") : std::string(1, byte);
  // The caret shows for the first half of each second; after that a transparent one keeps its
  // width, so that the text does not shift.
  if (editing) shown += std::fmod(Time::time(), 1.0) < 0.5 ? "|" : "<alpha=#00>|";
  label->setText(shown);
}

}  // namespace quarvel

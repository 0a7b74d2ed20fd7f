#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "scenes/kit/widgets.h"

// What is dragged or typed into.
namespace quarvel::kit {

// Give it a place about 56 high: all of it takes the finger.
Slider& slider(GameObject& parent, std::string name, const Place& place);

// A clipped area that scrolls. Add children to `content->object()`, placed from its top.
ScrollView& scrollArea(GameObject& parent, std::string name, const Place& place, float contentHeight);

// A text of any length. It keeps its size and scrolls, and starts at the top whenever it is shown.
Text& scrollingText(GameObject& parent, std::string name, const Place& place,
                    const theme::Type& type = theme::kParagraph);

// An empty `placeholderKey` gives no placeholder.
TextInput& textField(GameObject& parent, std::string name, const Place& place, bool multiline,
                     std::string placeholderKey = {});

}  // namespace quarvel::kit

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

// What is only looked at. Each function adds one child to `parent`, on top of its earlier siblings. The pointer passes
// through all of them but the hit area and the backdrop.
namespace quarvel::kit {

// An empty rectangle to hold others.
GameObject& group(GameObject& parent, std::string name, const Place& place = fill());
// An invisible rectangle that the pointer hits.
GameObject& hitArea(GameObject& parent, std::string name, const Place& place = fill());

// A sprite stretched over its place. An empty name gives a plain box.
Image& image(GameObject& parent, std::string_view sprite, const Place& place, Color tint = {});
// A sprite fitted into its place. With an empty name the behaviour sets the sprite.
Image& icon(GameObject& parent, std::string_view sprite, const Place& place);
// An icon in a gold-rimmed frame; the frame is the icon's parent.
Image& framedIcon(GameObject& parent, std::string_view sprite, const Place& place);
// A flat rounded patch, a raised card, and a dark inset for values and long texts.
Image& plate(GameObject& parent, const Place& place, Color tint = theme::kShade);
Image& card(GameObject& parent, const Place& place, Color tint = theme::kCard);
Image& well(GameObject& parent, const Place& place);
// A gold rule across the parent.
Image& divider(GameObject& parent, float top, float margin = 0);
// The red "!" on the parent's top right corner.
Image& badge(GameObject& parent);
// Dims the whole screen and takes its touches.
Image& backdrop(GameObject& parent, Color tint = theme::kBackdrop);

// A text that the behaviour writes. It shrinks when it would not fit.
Text& label(GameObject& parent, std::string name, const Place& place, const theme::Type& type = theme::kBody);
// A fixed text, looked up under `key` in the current language.
Text& caption(GameObject& parent, std::string key, const Place& place, const theme::Type& type = theme::kBody);
// Makes an existing label such a fixed text.
Text& localise(Text& text, std::string key);

// For a look that follows the game's state: runs in each frame in which the object is active, after the game's updates.
void beforeDrawing(GameObject& object, std::function<void()> restyle);
// Draws a graphic only while the condition holds.
void showWhile(Graphic& graphic, std::function<bool()> condition);

// A trough with a coloured bar. It returns the bar: set its object's horizontal scale, or its fillAmount.
Image& gauge(GameObject& parent, const Place& place, Color tint = theme::kGreen);

}  // namespace quarvel::kit

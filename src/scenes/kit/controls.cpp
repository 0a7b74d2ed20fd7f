/*
 * Makes sliders, scroll areas, scrolling texts and text fields from the plainer widgets. Two small
 * components keep scroll areas up to date in lateUpdate(): ScrollBar places the thumb from the
 * view's range and offset, and FitToText sets the content's height from the text. scrollingText()
 * starts with a content height of 0 and leaves the sizing to FitToText.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace quarvel::kit {
namespace {

constexpr float kScrollBarWidth = 6;

// Shows how much of a scroll area is in view, if not all of it is.
class ScrollBar : public Component {
 public:
  ScrollBar(const ScrollView& view, Image& thumb) : view_(view), thumb_(thumb) {}

 private:
  void lateUpdate() override {
    // Only the thumb's image is disabled; this component goes on checking, so the thumb returns
    // when the content grows.
    thumb_.setEnabled(view_.range() > 0);
    if (!thumb_.enabled()) return;
    const float window = view_.object().rect().size().y;
    // With a window of 300 and a range of 600 the share is 1/3: the thumb is 100 high and its top
    // moves from 0 to 600 / 3 = 200, where it meets the lower edge.
    const float share = window / (window + view_.range());
    topRight(0, view_.offset() * share, kScrollBarWidth, window * share).applyTo(thumb_.rect());
  }

  const ScrollView& view_;
  Image& thumb_;
};

// Keeps a scroll area's content as high as its text.
class FitToText : public Component {
 public:
  FitToText(ScrollView& view, const Text& text) : view_(view), text_(text) {}

 private:
  void onEnable() override { view_.scrollTo(0); }

  void lateUpdate() override {
    // At least as high as the window, so a short text still fills the area.
    view_.content->setHeight(std::max(text_.contentSize().y, view_.object().rect().size().y));
  }

  ScrollView& view_;
  const Text& text_;
};

}  // namespace

Slider& slider(GameObject& parent, std::string name, const Place& place) {
  constexpr float kTrackHeight = 24;
  GameObject& area = hitArea(parent, std::move(name), place);
  const Place track{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kTrackHeight}};
  auto& made = area.add<Slider>();
  made.fill = &gauge(area, track, theme::kSky).rect();
  made.handle = &image(area, "ui/slider_knob", centred(48, 48)).rect();
  return made;
}

ScrollView& scrollArea(GameObject& parent, std::string name, const Place& place, float contentHeight) {
  GameObject& area = hitArea(parent, std::move(name), place);
  area.add<ClipMask>();
  auto& view = area.add<ScrollView>();
  // Pivoted at the top, so a change of height moves only the lower edge.
  view.content = &group(area, "content", acrossTop(0, contentHeight).pivotedAt({0.5f, 1})).rect();
  // The thumb hangs on the area and not on the content, so it does not scroll away.
  area.add<ScrollBar>(view, plate(area, topRight(0, 0, kScrollBarWidth, 0), theme::kGold.withAlpha(0.6f)));
  return view;
}

Text& scrollingText(GameObject& parent, std::string name, const Place& place, const theme::Type& type) {
  ScrollView& view = scrollArea(parent, name + ".scroll", place, 0);
  // Leaves 12 free on the right, twice the bar's width, which keeps the text clear of the thumb.
  Text& text = label(view.content->object(), std::move(name), fill(0, 0, 2 * kScrollBarWidth, 0), type.wrapped().top());
  text.style.minFontSize = 0;
  view.object().add<FitToText>(view, text);
  return text;
}

TextInput& textField(GameObject& parent, std::string name, const Place& place, bool multiline,
                     std::string placeholderKey) {
  Image& back = well(parent, place);
  back.raycastTarget = true;
  GameObject& field = back.object();
  field.setName(std::move(name));

  const theme::Type type = multiline ? theme::kParagraph : theme::kBody.left();
  const Place inside = fill(16, 10, 16, 10);
  auto& input = field.add<TextInput>();
  input.multiline = multiline;
  input.label = &label(field, "text", inside, type);
  // An empty key means no placeholder object is made.
  if (!placeholderKey.empty()) {
    input.placeholder = &caption(field, std::move(placeholderKey), inside, type.in(theme::kMutedText)).object();
  }
  return input;
}

}  // namespace quarvel::kit

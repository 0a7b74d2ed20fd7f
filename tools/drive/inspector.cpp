/*
 * Walks the object tree of each canvas and collects the texts and buttons that a player could see.
 * On the way down, masks narrow the clip and groups lower the alpha; on the way back, labels are
 * joined into the text of their button. Results are converted from screen coordinates, with y
 * upwards, to canvas units from the top left. isReachable() converts back and asks the pointer
 * code what a tap would hit.
 */
#include "drive/inspector.h"

#include "engine/screen.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace quarvel {
namespace {

constexpr float kFaintest = 0.02f;

Rect toCanvas(const Rect& screenRect) {
  const Vec2 scale = Screen::deviceSize() / Screen::size();
  const float height = Screen::size().y;
  // The flip swaps top and bottom: on a screen 100 high, y from 10 to 30 becomes 70 to 90, before
  // scaling.
  return {Vec2(screenRect.min.x, height - screenRect.max.y) * scale,
          Vec2(screenRect.max.x, height - screenRect.min.y) * scale};
}

template <class T>
T* live(const GameObject& object) {
  T* component = object.get<T>();
  return component && component->isLive() ? component : nullptr;
}

void noteText(const Text& text, const Rect& clip, VisibleUi& ui) {
  const Rect box = text.rect().bounds();
  // The layout is measured from the box's top left corner, and y points up here, so the top is
  // max.y.
  const Vec2 corner(box.min.x, box.max.y);
  const Rect lines = text.layout().bounds;
  const Rect shown = text.object().world().bounds({corner + lines.min, corner + lines.max}).intersection(clip);
  if (!shown.empty()) ui.texts.push_back({&text.object(), text.plainText(), toCanvas(shown), text.overflows()});
}

void inspect(GameObject& object, Rect clip, float alpha, VisibleUi& ui) {
  if (const auto* group = live<CanvasGroup>(object)) alpha *= clamp01(group->alpha);
  // Alphas multiply down the tree: 0.1 inside 0.1 is 0.01, which hides the object and all below
  // it.
  if (!object.activeSelf() || alpha < kFaintest) return;

  // Texts from this index on belong to this object or its descendants. Positions are kept, not
  // references, as the lists may move in memory while they grow.
  const size_t firstLabel = ui.texts.size();
  const size_t button = ui.buttons.size();
  const Rect shown = object.rectIfAny() ? object.rectIfAny()->worldBounds().intersection(clip) : Rect{};
  const bool isButton = !shown.empty() && Pointer::pressTarget(&object) == &object;
  if (isButton) ui.buttons.push_back({&object, "", toCanvas(shown)});
  if (const auto* text = live<Text>(object); text && text->color.a * alpha >= kFaintest) noteText(*text, clip, ui);

  // The mask applies from the children on; the object's own text was noted with the outer clip.
  if (live<ClipMask>(object)) clip = shown;
  for (const auto& child : object.children()) inspect(*child, clip, alpha, ui);

  for (size_t i = firstLabel; isButton && i < ui.texts.size(); ++i) {
    // A label inside a nested button belongs to that one alone.
    if (Pointer::pressTarget(ui.texts[i].object) != &object) continue;
    Widget& widget = ui.buttons[button];
    widget.text += (widget.text.empty() ? "" : " ") + ui.texts[i].text;
    widget.overflow |= ui.texts[i].overflow;
  }
}

}  // namespace

VisibleUi inspectUi() {
  VisibleUi ui;
  for (const Canvas* canvas : Canvas::all()) inspect(canvas->object(), {Vec2(0), Screen::size()}, 1, ui);
  return ui;
}

std::vector<Rect> letterBoxes(const Widget& text) {
  constexpr float kLetterHeight = 0.72f;  // Of the font size.
  const Text& label = *text.object->get<Text>();
  const Rect box = label.rect().bounds();
  std::vector<Rect> boxes;
  for (const PlacedCharacter& letter : label.layout().characters) {
    // Spaces and control characters leave no ink.
    if (letter.character <= U' ') continue;
    const Vec2 pen = Vec2(box.min.x, box.max.y) + letter.pen;
    // The box rises from the baseline: at a font size of 50 it is 36 high.
    const Rect ink{pen, pen + Vec2(letter.advance, letter.fontSize * kLetterHeight)};
    const Rect shown = toCanvas(text.object->world().bounds(ink)).intersection(text.rect);
    if (!shown.empty()) boxes.push_back(shown);
  }
  return boxes;
}

std::vector<std::string> linesOf(const Widget& text) {
  std::vector<std::string> lines;
  float baseline = 0;
  for (const PlacedCharacter& letter : text.object->get<Text>()->layout().characters) {
    // A change of baseline starts a new line.
    if (lines.empty() || letter.pen.y != baseline) lines.emplace_back();
    baseline = letter.pen.y;
    appendCharacter(lines.back(), letter.sprite ? U'◇' : letter.character);
  }
  return lines;
}

bool isReachable(const Widget& button) {
  // A centre a quarter of the way down becomes 0.75 of the screen's height, as the pointer counts
  // from the bottom.
  const Vec2 fraction = button.rect.center() / Screen::deviceSize();
  return Pointer::pressTarget(Canvas::topHit(Vec2(fraction.x, 1 - fraction.y) * Screen::size())) == button.object;
}

}  // namespace quarvel

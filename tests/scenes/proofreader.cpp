/*
 * Takes the texts that inspectUi() finds on the screen and fails the running test for those that
 * overflow, show raw markup, are drawn too small or touch another text of the same layer. The
 * layers met are remembered by address, so that unseenWindows() can later name the scene's windows
 * that no reading reached. Stops and faults are remembered too, which holds pictures and failures
 * to one each.
 */
#include "scenes/proofreader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace quarvel {
namespace {

constexpr float kSmallestLegible = 13;  // canvas units; ten pixels in a window 540 wide
constexpr double kSettleSeconds = 0.3;

// The kit gives every window a backdrop and a frame with a body.
bool isWindow(const GameObject& object) {
  return std::ranges::any_of(object.children(), [](const auto& child) {
    return std::ranges::any_of(child->children(), [](const auto& inner) { return inner->name() == "body"; });
  });
}

// What hides the texts behind it: a window, a panel that opens over the display, or else the canvas.
const GameObject* layerOf(const GameObject* object) {
  // Climbs from the object itself and has no test for a missing parent, so the object must lie
  // under a Canvas.
  while (!isWindow(*object) && object->name() != "list_panel" && object->name() != "loading_screen" &&
         !object->get<Canvas>()) {
    object = object->parent();
  }
  return object;
}

// "<size=80%>" or "</color>".
bool hasRawTag(std::string_view text) {
  for (size_t at = text.find('<'); at != text.npos && at + 1 < text.size(); at = text.find('<', at + 1)) {
    if (text[at + 1] == '/' || std::islower(static_cast<unsigned char>(text[at + 1]))) return true;
  }
  return false;
}

// "[0]" or "[N1]".
bool hasPlaceholder(std::string_view text) {
  // In "[N1]" the search stops at index 3, on the bracket, so it counts; "[]" has nothing between
  // and does not.
  for (size_t at = text.find('['); at != text.npos; at = text.find('[', at + 1)) {
    const size_t end = text.find_first_not_of("N0123456789", at + 1);
    if (end != text.npos && end > at + 1 && text[end] == ']') return true;
  }
  return false;
}

float drawnSize(const Text& text) {
  const GameObject* canvas = &text.object();
  while (!canvas->get<Canvas>()) canvas = canvas->parent();
  // Dividing by the canvas's scale leaves canvas units: size 20 in an object at half its canvas's
  // scale counts as 10.
  return text.layout().fontSize * text.object().worldScale().y / canvas->worldScale().y;
}

// Goes into hidden objects as well, so windows that are closed at the moment are listed.
void collectWindows(const GameObject& object, std::vector<const GameObject*>& windows) {
  if (isWindow(object)) windows.push_back(&object);
  for (const auto& child : object.children()) collectWindows(*child, windows);
}

}  // namespace

void Proofreader::read(const std::string& stop) {
  const std::vector<Widget> texts = inspectUi().texts;
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    checkText(*text, stop);
    seenLayers_.insert(layerOf(text->object));
    // Stopping at the text itself compares each pair once: four texts make six pairs.
    for (auto other = texts.begin(); other != text; ++other) checkApart(*text, *other, stop);
  }
  const char* folder = std::getenv("QUARVEL_PICTURES");
  // The insertion comes first, so the size already counts this stop: the fourth one, "title",
  // gives fr_late_04_title.png.
  if (stops_.insert(stop).second && folder) {
    driver_.run(fmt::format("shot {}/{}_{:02}_{}.png", folder, picturePrefix_, stops_.size(), stop));
  }
}

void Proofreader::readWindow(std::string_view window, const std::string& stop) {
  // A window counts as open once one of its texts is found, so a window without text would run
  // into the time limit.
  const auto isOpen = [window] {
    return std::ranges::any_of(inspectUi().texts,
                               [window](const Widget& text) { return layerOf(text.object)->name() == window; });
  };
  driver_.waitUntil(isOpen, fmt::format("the window {} at {}", window, stop), 30);
  driver_.wait(kSettleSeconds);
  read(stop);
}

std::set<std::string> Proofreader::unseenWindows() const {
  std::vector<const GameObject*> windows;
  collectWindows(Scene::root(), windows);
  std::set<std::string> unseen;
  for (const GameObject* window : windows) {
    if (!seenLayers_.contains(window)) unseen.insert(window->name());
  }
  return unseen;
}

void Proofreader::checkText(const Widget& text, const std::string& stop) {
  const auto expect = [&](bool holds, std::string_view fault) {
    if (!holds) complain(stop, fmt::format("{} {}: \"{}\"", text.object->name(), fault, text.text));
  };
  expect(!text.overflow, "overflows");
  expect(!hasRawTag(text.text), "shows a tag");
  expect(!hasPlaceholder(text.text), "shows a placeholder");
  expect(drawnSize(*text.object->get<Text>()) > kSmallestLegible - 0.1f, "is too small");
}

void Proofreader::checkApart(const Widget& a, const Widget& b, const std::string& stop) {
  if (a.rect.intersection(b.rect).empty() || layerOf(a.object) != layerOf(b.object)) return;
  const std::vector<Rect> others = letterBoxes(b);
  for (const Rect& letter : letterBoxes(a)) {
    // Boxes of whole texts may cross where no letters meet, so only touching letters count, and
    // the first ends the search.
    if (std::ranges::all_of(others, [&](const Rect& other) { return letter.intersection(other).empty(); })) continue;
    return complain(stop,
                    fmt::format("{} \"{}\" overlaps {} \"{}\"", a.object->name(), a.text, b.object->name(), b.text));
  }
}

void Proofreader::complain(const std::string& stop, const std::string& fault) {
  // The stop is not part of the key, so a fault that lasts over several stops is reported at the
  // first only.
  if (faults_.insert(fault).second) ADD_FAILURE() << "at " << stop << ", " << fault;
}

}  // namespace quarvel

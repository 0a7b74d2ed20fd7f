/*
 * Hands pointer events to the callbacks set on a forwarder, together with its id where it has one.
 * TestButtonScript writes a log line first and then calls the ButtonScript method, so the
 * callbacks still run.
 */
#include "screens/widgets/pointer_forwarders.h"

#include <fmt/format.h>

#include "engine/input.h"
#include "engine/log.h"
#include "foundation/actions.h"

namespace quarvel {
namespace {

void logEvent(std::string_view event) {
  // Read from the input at the time of logging, since only the press brings a position of its own.
  const Vec2 position = Input::pointerPosition();
  logInfo(fmt::format("{}:({}, {})", event, position.x, position.y));
}

}  // namespace

void ButtonScriptEnter::onPointerEnter() { NullSafe(enter, buttonId); }
void ButtonScriptEnter::onPointerExit() { NullSafe(exit, buttonId); }

void ButtonScriptUpDownExit::onPointerDown(Vec2) { NullSafe(down, buttonId); }
void ButtonScriptUpDownExit::onPointerUp() { NullSafe(up, buttonId); }

void ButtonScriptUpDownClick::onPointerClick() { NullSafe(click, buttonId); }

void ButtonScript::onPointerEnter() { NullSafe(enter, buttonId); }
void ButtonScript::onPointerExit() { NullSafe(exit, buttonId); }

void TestButtonScript::onPointerEnter() {
  logEvent("PointerEnter");
  ButtonScript::onPointerEnter();
}

void TestButtonScript::onPointerExit() {
  logEvent("PointerExit");
  ButtonScript::onPointerExit();
}

void TestButtonScript::onPointerDown(Vec2 position) {
  logEvent("PointerDown");
  // The override replaces the inherited method, so without this call the down callback would not
  // run.
  ButtonScript::onPointerDown(position);
}

void TestButtonScript::onPointerUp() {
  logEvent("PointerUp");
  ButtonScript::onPointerUp();
}

void TestButtonScript::onPointerClick() {
  logEvent("PointerClick");
  ButtonScript::onPointerClick();
}

void BtnPointerExt::onPointerEnter() { NullSafe(pointerEntered); }
void BtnPointerExt::onPointerExit() { NullSafe(pointerExited); }

}  // namespace quarvel

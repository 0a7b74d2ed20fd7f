/*
 * Keeps one stack of close handlers, which UPD consults when the back key is released; if none
 * applies, askToQuit saves the battle and opens the quit window. EndON only starts a countdown,
 * and UPD has to go on being called for the quit to happen. Off Android no entries are added and
 * UPD returns at once.
 */
#include "app/back_key.h"

#include <algorithm>
#include <vector>

#include "battle/main_game.h"
#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/lasting.h"
#include "engine/scene/game_object.h"
#include "platform/device/device.h"
#include "screens/touch_router.h"
#include "screens/windows/quit_window.h"

namespace quarvel {
namespace {

constexpr std::size_t kPruneFrom = 10;  // entries
constexpr float kQuitDelay = 0.2f;      // seconds

struct Obj_Func {
  Ref<GameObject> obj;
  std::function<void()> func;

  // A hidden object's entry stays on the stack and counts again once the object is shown, unless
  // it has been pruned meanwhile.
  bool isShown() const { return obj && obj->activeInHierarchy(); }
};

// The newest entry is the first.
std::vector<Obj_Func>& escapeFunc() { return lasting<std::vector<Obj_Func>>(); }

bool hasBackKey() { return platform::device().system == platform::OperatingSystem::Android; }

}  // namespace

void AndroidEscapeFunc::AddEscapeFunc(GameObject& obj, std::function<void()> f) {
  if (hasBackKey()) escapeFunc().insert(escapeFunc().begin(), {&obj, std::move(f)});
}

void AndroidEscapeFunc::RemoveEscapeFunc(const GameObject& obj) {
  std::erase_if(escapeFunc(), [&](const Obj_Func& entry) { return entry.obj.get() == &obj; });
  // From 10 entries up, those whose objects are not shown go as well, so that forgotten ones do
  // not pile up.
  if (escapeFunc().size() >= kPruneFrom) std::erase_if(escapeFunc(), std::not_fn(&Obj_Func::isShown));
}

void AndroidEscapeFunc::AllRemoveEscapeFunc() { escapeFunc().clear(); }

void AndroidEscapeFunc::UPD() {
  if (!hasBackKey()) return;
  if (Input::backReleased()) {
    if (!closeNewestWindow()) askToQuit();
  } else if (endOn) {
    endTime += Time::deltaTime();
    if (endTime > kQuitDelay) {
      endOn = false;
      Application::requestQuit();
    }
  }
}

// False when no entry applies. The quit window goes first, whatever has opened since.
bool AndroidEscapeFunc::closeNewestWindow() {
  auto& stack = escapeFunc();
  auto entry = std::ranges::find_if(
      stack, [this](const Obj_Func& e) { return e.isShown() && e.obj.get() == &endKakuninWindow->object(); });
  if (entry == stack.end()) entry = std::ranges::find_if(stack, &Obj_Func::isShown);
  if (entry == stack.end()) {
    // What is left belongs to nothing on show.
    AllRemoveEscapeFunc();
    return false;
  }
  if (const auto handler = entry->func) {  // A copy: the entry is about to go.
    // This drops every entry of the object, not just this one. It comes before the handler, which
    // may add a new entry for the same object. An entry with an empty function is not removed, and
    // so goes on swallowing the key.
    RemoveEscapeFunc(*entry->obj);
    handler();
  }
  return true;
}

void AndroidEscapeFunc::askToQuit() {
  if (mainGame && !MainTuchCheck::inst->IsGameTouch()) return;
  if (endOn || endKakuninWindow->object().activeInHierarchy()) return;
  if (mainGame) mainGame->allSave(false);
  endKakuninWindow->Open();
}

void AndroidEscapeFunc::EndON() {
  // A second confirmation neither saves again nor disturbs the countdown.
  if (endOn) return;
  if (mainGame) mainGame->allSave(false);
  endOn = true;
}

}  // namespace quarvel

/*
 * Passes the engine's update, late update and pause calls on to plain objects and loose functions.
 * A scene component holds the registered objects and calls them. One of those objects is the list
 * of loose actions, which registers itself when first used and passes the same calls on to its
 * functions. Actions queued under a key take another path: they wait behind a mutex until that
 * object's next update, which runs them ahead of its per-frame functions.
 */
#include "foundation/scene/frame_callbacks.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/frame_time.h"
#include "engine/lasting.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "foundation/collections.h"

namespace quarvel {
namespace {

// The one component of its type, on an object of its own under the scene's root.
template <class T>
T& resident(const char* name) {
  // One reference per type, so the name matters only when the component is made.
  Ref<T>& component = lasting<Ref<T>>();
  if (!component) component = &Scene::root().addChild(name).add<T>();
  return *component;
}

// By index, as a callback may add to the list. What it adds waits for the next pass.
template <class List, class Call>
void forEach(const List& list, Call call) {
  for (std::size_t i = 0, count = list.size(); i < count; ++i) call(list[i]);
}

using Objects = std::vector<GeneralUPDOne*>;

void enlist(Objects& objects, GeneralUPDOne* object) {
  // Null is dropped here because the passes call through every pointer unchecked.
  if (object) addOnce(objects, object);
}

class CallbackDriver : public Component {
 public:
  static CallbackDriver& inst() { return resident<CallbackDriver>("GeneralUPDMana"); }

  Objects updList;
  Objects lupdList;
  Objects onApplicationPauseList;

 private:
  void update() override {
    // The pointer is copied into the call, so a callback may register another object even if that
    // makes the vector reallocate.
    forEach(updList, [](GeneralUPDOne* object) { object->UPD(Time::deltaTime()); });
  }
  void lateUpdate() override {
    forEach(lupdList, [](GeneralUPDOne* object) { object->LUPD(); });
  }
  void onPause(bool paused) override {
    forEach(onApplicationPauseList, [paused](GeneralUPDOne* object) { object->OnAppPause(paused); });
  }
};

class ActionLists : public GeneralUPDOne {
 public:
  ActionLists() {
    // The manager keeps this address and has no removal, so the instance must neither move nor die
    // while frames run.
    GeneralUPDMana::AddUPD(this);
    GeneralUPDMana::AddLUPD(this);
    GeneralUPDMana::AddOnAppPause(this);
  }

  void queue(QORUpdate::ActionKey key, std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    // The first action queued under a key wins and later ones are dropped, as is an empty
    // function. The key is free again once the batch has been taken, even while that batch is
    // still running.
    if (action && std::ranges::find(waiting_, key, &Queued::key) == waiting_.end()) {
      waiting_.push_back({key, std::move(action)});
    }
  }

  void UPD(float) override {
    // The batch runs after the lock is released. An action may therefore queue another, which
    // waits for the next update; under the lock it would block on the mutex its own thread holds.
    for (const Queued& queued : takeWaiting()) runGuarded(queued.action);
    forEach(UPDFuncList, [](const auto& action) { action(); });
  }
  void LUPD() override {
    forEach(LUPDFuncList, [](const auto& action) { action(); });
  }
  void OnAppPause(bool isPaused) override {
    forEach(OnAppPauseFuncList, [isPaused](const auto& action) { action(isPaused); });
  }

  // Deques, so that an action stays where it is while it adds another.
  std::deque<std::function<void()>> UPDFuncList;
  std::deque<std::function<void()>> LUPDFuncList;
  std::deque<std::function<void(bool)>> OnAppPauseFuncList;

 private:
  struct Queued {
    QORUpdate::ActionKey key;
    std::function<void()> action;
  };

  std::vector<Queued> takeWaiting() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(waiting_, {});
  }

  std::mutex mutex_;
  std::vector<Queued> waiting_;
};

class QuitListener : public Component {
  void onQuit() override { LifeApp::isQuit = true; }
};

}  // namespace

void GeneralUPDMana::AddUPD(GeneralUPDOne* t) { enlist(CallbackDriver::inst().updList, t); }
void GeneralUPDMana::AddLUPD(GeneralUPDOne* t) { enlist(CallbackDriver::inst().lupdList, t); }
void GeneralUPDMana::AddOnAppPause(GeneralUPDOne* t) { enlist(CallbackDriver::inst().onApplicationPauseList, t); }

void QORUpdate::AddUPD(std::function<void()> func) { lasting<ActionLists>().UPDFuncList.push_back(std::move(func)); }
void QORUpdate::AddLUPD(std::function<void()> func) { lasting<ActionLists>().LUPDFuncList.push_back(std::move(func)); }

void QORUpdate::AddOnAppPause(std::function<void(bool)> func) {
  lasting<ActionLists>().OnAppPauseFuncList.push_back(std::move(func));
}

void QORUpdate::AddMainThreadRunFunction(ActionKey key, std::function<void()> func) {
  lasting<ActionLists>().queue(key, std::move(func));
}

// Called for its side effect: making the component is what starts the listening.
void LifeApp::SetSingletonInst() { resident<QuitListener>("LifeApp"); }

}  // namespace quarvel

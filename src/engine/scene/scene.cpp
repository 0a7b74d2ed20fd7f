/*
 * Keeps the scene tree and calls its components through one list for each pass. A component not
 * yet started waits in a queue until the next pass starts it and puts it in the lists. Each
 * component holds its index in each list, so leaving one is a single write of null. Destroyed
 * objects also wait in a queue, until flushDestroyed switches them off, gives the last callbacks
 * and detaches them.
 */
#include "engine/scene/scene.h"

#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

struct SceneState {
  GameObject root{"root", nullptr, true};
  // A component that leaves a list leaves a null behind, which the next pass closes up.
  std::vector<Component*> passes[3];
  std::vector<Ref<Component>> starting;
  std::vector<Ref<GameObject>> doomed;
};

SceneState& state() { return lasting<SceneState>(); }

// Parents come before their children. The first object's own state is not looked at, only that of
// its descendants.
void collectComponents(const GameObject& object, bool inactiveToo, std::vector<Ref<Component>>& components) {
  for (const auto& component : object.components()) components.emplace_back(component.get());
  for (const auto& child : object.children()) {
    if (inactiveToo || child->activeSelf()) collectComponents(*child, inactiveToo, components);
  }
}

}  // namespace

GameObject& Scene::root() { return state().root; }

void Scene::enlist(Component& component) {
  if (!component.started_) {
    state().starting.emplace_back(&component);
    return;
  }
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    // A slot that already holds an index is passed over, so a second call lists nothing twice, and
    // a declined pass stays declined.
    if (component.slots_[pass] != Component::kUnlisted) continue;
    component.slots_[pass] = static_cast<int32_t>(state().passes[pass].size());
    state().passes[pass].push_back(&component);
  }
}

void Scene::delist(Component& component) {
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    int32_t& slot = component.slots_[pass];
    if (slot >= 0) state().passes[pass][std::exchange(slot, Component::kUnlisted)] = nullptr;
  }
}

void Scene::decline(Component& component, Component::Pass pass) {
  // The component must be in this pass's list, since its slot is used as an index without a check.
  state().passes[pass][std::exchange(component.slots_[pass], Component::kUnwanted)] = nullptr;
}

void Scene::runStarts() {
  auto& starting = state().starting;
  // The size is read afresh each time: a start may enlist further components, and those are
  // started in this same loop.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].get();
    // A component enlisted twice before its start has two entries, and the second is skipped here.
    if (!component || !component->live_ || component->started_) continue;
    // Set before enlist, which would otherwise queue the component again instead of listing it.
    component->started_ = true;
    enlist(*component);
    runGuarded([component] { component->start(); });
  }
  starting.clear();
}

void Scene::run(Component::Pass pass, void (Component::*callback)()) {
  runStarts();
  auto& list = state().passes[pass];
  // Components that join during the pass are kept, but first called in the next one.
  const size_t due = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component) continue;
    if (kept != i) {
      list[i] = nullptr;
      list[kept] = component;
      // The slot is corrected before the callback, in which the component may be delisted and must
      // clear its new place. From [A, null, B, C], B moves to 1 and C to 2, and three entries are
      // kept.
      component->slots_[pass] = static_cast<int32_t>(kept);
    }
    ++kept;
    if (i < due) runGuarded([&] { (component->*callback)(); });
  }
  list.resize(kept);
}

void Scene::runFixedStep() { run(Component::kFixed, &Component::fixedUpdate); }
void Scene::runUpdate() { run(Component::kUpdate, &Component::update); }
void Scene::runLateUpdate() { run(Component::kLate, &Component::lateUpdate); }

template <class Send>
void Scene::broadcast(Send send) {
  std::vector<Ref<Component>> components;
  collectComponents(root(), false, components);
  for (const auto& component : components) {
    // Checked just before each call, as an earlier callback may have switched this component off.
    if (component && component->object().activeInHierarchy()) runGuarded([&] { send(*component); });
  }
}

void Scene::sendPause(bool paused) {
  broadcast([paused](Component& component) { component.onPause(paused); });
}

void Scene::sendFocus(bool focused) {
  broadcast([focused](Component& component) { component.onFocus(focused); });
}

void Scene::sendQuit() {
  broadcast([](Component& component) { component.onQuit(); });
}

void Scene::destroyLater(GameObject& object) { state().doomed.emplace_back(&object); }

// All the doomed objects still exist while any of them gets its last callbacks.
void Scene::flushDestroyed() {
  auto& doomed = state().doomed;
  // Goes in rounds, because an onDestroy may doom more objects. If two are doomed and a callback
  // adds a third, the first round takes 0 and 1, the second takes 2.
  for (size_t done = 0; done < doomed.size();) {
    const size_t end = doomed.size();
    std::vector<Ref<Component>> components;
    for (; done < end; ++done) {
      GameObject* object = doomed[done].get();
      runGuarded([object] {
        if (object) object->setActive(false);
      });
      if (object) collectComponents(*object, true, components);
    }
    for (const auto& component : components) {
      // Clearing the flag while reading it gives one onDestroy to a component collected twice, as
      // when an object and its parent are both doomed.
      if (std::exchange(component->awoken_, false)) runGuarded([&] { component->onDestroy(); });
    }
  }
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (GameObject* object = doomed[i].get()) {
      object->setActive(false);  // In case a last callback switched it on again.
      object->detach();
    }
  }
  doomed.clear();
}

}  // namespace quarvel

/*
 * Keeps the scene tree and passes two kinds of change down it. A change of activity first sets the
 * flags of the whole subtree and then runs the component callbacks, so that these see the new
 * state. A change of transform only marks the subtree, and `world` works the matrices out again
 * when asked. Reparenting, reordering and switching need a parent, so they are not for a root.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {
namespace {

auto placeAmong(std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject* object) {
  // From the end: short-lived objects are the young ones.
  const auto found =
      std::find_if(siblings.rbegin(), siblings.rend(), [object](const auto& other) { return other.get() == object; });
  // A reverse iterator's base is one place further on, hence the step back. The object must be
  // among the siblings.
  return std::prev(found.base());
}

}  // namespace

GameObject::GameObject(std::string name, GameObject* parent, bool active)
    : activeSelf_(active),
      activeInHierarchy_(active && (!parent || parent->activeInHierarchy_)),
      parent_(parent),
      name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::addChild(std::string name, bool active) {
  return *children_.emplace_back(std::make_unique<GameObject>(std::move(name), this, active));
}

std::unique_ptr<GameObject> GameObject::detach() {
  const auto place = placeAmong(parent_->children_, this);
  std::unique_ptr<GameObject> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void GameObject::setParent(GameObject& parent) {
  std::unique_ptr<GameObject> self = detach();
  parent.children_.push_back(std::move(self));
  // Set before `refreshActive`, which takes the activity from the new parent.
  parent_ = &parent;
  markMoved();
  refreshActive();
}

void GameObject::moveToFront() {
  const auto place = placeAmong(parent_->children_, this);
  // With A B C D, moving B gives A C D B; the others keep their order.
  std::rotate(place, place + 1, parent_->children_.end());
}

void GameObject::moveToBack() {
  const auto place = placeAmong(parent_->children_, this);
  std::rotate(parent_->children_.begin(), place, place + 1);
}

GameObject* GameObject::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* match = child->find(name)) return match;
  }
  return nullptr;
}

bool GameObject::isWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void GameObject::destroy() { Scene::destroyLater(*this); }

void GameObject::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) refreshActive();
}

// Callbacks may add components and children, or move a child to the front, while this walks.
template <class Visit>
void GameObject::visitComponents(Visit visit) {
  for (size_t i = 0; i < components_.size(); ++i) visit(*components_[i]);
  for (size_t i = 0; i < children_.size();) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->visitComponents(visit);
    // If A of A B C moves itself to the front, the order is B C A, and the index stays for B. A is
    // met again at the end, where a second wake does nothing.
    if (i >= children_.size() || children_[i].get() == child) ++i;
  }
}

void GameObject::refreshActive() {
  spreadActive(parent_->activeInHierarchy_);
  if (activeInHierarchy_) visitComponents([](Component& component) { component.wake(); });
  // The first pass has run the `awake` calls before any `onEnable`; waking again here serves
  // components added meanwhile. On switching off, this pass runs `onDisable`.
  visitComponents([](Component& component) {
    component.wake();
    component.refreshLive();
  });
}

void GameObject::spreadActive(bool parentActive) {
  const bool active = activeSelf_ && parentActive;
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& child : children_) child->spreadActive(active);
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.onAttach();
  added.wake();
  added.refreshLive();
  return added;
}

RectTransform& GameObject::rect() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(*this);
    markMoved();
  }
  return *rect_;
}

Vec2 GameObject::anchorPoint() const {
  const Rect box = rect_->parentBounds();
  // Parent bounds from -50 to 50, anchors 0 and 1 and a pivot of 0.25 give -50 + 100 * 0.25 = -25.
  return box.min + box.size() * (rect_->anchorMin_ + (rect_->anchorMax_ - rect_->anchorMin_) * rect_->pivot_);
}

void GameObject::setLocalPosition(Vec2 position) {
  offset_ = rect_ ? position - anchorPoint() : position;
  markMoved();
}

void GameObject::setLocalScale(Vec2 scale) {
  scale_ = scale;
  markMoved();
}

void GameObject::setRotation(float degrees) {
  rotation_ = degrees;
  markMoved();
}

void GameObject::setPosition(Vec2 position) {
  if (!parent_) return setLocalPosition(position);
  // Subtracting first keeps the precision high up the tower.
  const Affine& frame = parent_->world();
  setLocalPosition(frame.inverse().vector(position - frame.origin));
}

Vec2 GameObject::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

const Affine& GameObject::world() const {
  if (moved_) {
    // The parent's matrix is brought up to date first, so an unmarked object has no marked
    // ancestor.
    world_ = parent_ ? parent_->world() * local() : local();
    moved_ = false;
  }
  return world_;
}

void GameObject::markMoved() {
  // The descendants of a marked object are marked already, so further moves stop here, and
  // components hear of only the first until `world` is read.
  if (std::exchange(moved_, true)) return;
  for (const auto& component : components_) component->onWorldChanged();
  for (const auto& child : children_) child->markMoved();
}

}  // namespace quarvel

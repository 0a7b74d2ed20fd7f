#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

class RectTransform;

// A node of the scene tree: a name, an active flag, a 2-D transform, components and children. Its parent owns it.
// World coordinates are world units in the battle and screen pixels under a canvas; y points up in both.
class GameObject final : public Trackable {
 public:
  GameObject(std::string name, GameObject* parent, bool active);
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  GameObject& addChild(std::string name, bool active = true);
  GameObject* parent() const { return parent_; }
  std::span<const std::unique_ptr<GameObject>> children() const { return children_; }
  // Keeps the local transform, and makes the object the last child.
  void setParent(GameObject& parent);
  // Among UI siblings the last is drawn on top.
  void moveToFront();
  void moveToBack();
  // The first descendant of that name, depth first, active or not.
  GameObject* find(std::string_view name) const;
  // True for the object itself too.
  bool isWithin(const GameObject& ancestor) const;

  // The object, its components and its children go at the end of the frame. Until then they work as before.
  void destroy();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // On an active object the component wakes at once, before the caller can fill in its fields.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Looks at this object first, then at its descendants, active or not.
  template <class T>
  T* getInChildren() const {
    if (T* own = get<T>()) return own;
    for (const auto& child : children_) {
      if (T* match = child->getInChildren<T>()) return match;
    }
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // The object's UI rectangle, added on first use: 100 x 100, centred in its parent.
  RectTransform& rect();
  RectTransform* rectIfAny() const { return rect_.get(); }

  // Relative to the parent's origin, which for a UI rectangle is its pivot.
  Vec2 localPosition() const { return rect_ ? offset_ + anchorPoint() : offset_; }
  void setLocalPosition(Vec2 position);
  void setLocalX(float x) { setLocalPosition({x, localPosition().y}); }
  void setLocalY(float y) { setLocalPosition({localPosition().x, y}); }

  Vec2 localScale() const { return scale_; }
  void setLocalScale(Vec2 scale);
  void setLocalScale(float scale) { setLocalScale(Vec2(scale)); }
  void setScaleX(float x) { setLocalScale({x, scale_.y}); }
  void setScaleY(float y) { setLocalScale({scale_.x, y}); }

  // Local, in degrees counter-clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);

  Vec2 position() const { return world().origin; }
  void setPosition(Vec2 position);
  // The product of the scales down to this object.
  Vec2 worldScale() const;
  Affine local() const { return Affine::of(localPosition(), scale_, rotation_); }
  const Affine& world() const;

 private:
  friend class RectTransform;
  friend class Scene;

  Component& attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> detach();
  Vec2 anchorPoint() const;
  void markMoved();
  void refreshActive();
  void spreadActive(bool parentActive);
  template <class Visit>
  void visitComponents(Visit visit);

  Vec2 offset_{0};  // From the anchor point, which is the parent's origin for an object with no rectangle.
  Vec2 scale_{1};
  float rotation_ = 0;
  mutable bool moved_ = true;  // When set, it is set on all descendants too.
  bool activeSelf_;
  bool activeInHierarchy_;
  GameObject* parent_;
  std::unique_ptr<RectTransform> rect_;
  mutable Affine world_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::string name_;
};

}  // namespace quarvel

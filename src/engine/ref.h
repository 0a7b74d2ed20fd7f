#pragma once

#include <memory>

namespace quarvel {

// The base of everything that a weak handle can point at, and that tasks and tweens can belong to.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

 protected:
  ~Trackable() {
    if (alive_) *alive_ = false;
  }

  // For an object that is recycled: the handles made so far read as null, as if it had been destroyed.
  void expireHandles() {
    if (alive_.use_count() <= 1) return;
    *alive_ = false;
    alive_.reset();
  }

 private:
  template <class T>
  friend class Ref;

  const std::shared_ptr<bool>& aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
};

// A weak handle: it reads as null once its target is gone. T may be only declared where a Ref is held or read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->aliveFlag() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace quarvel

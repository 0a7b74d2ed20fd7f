#pragma once

namespace quarvel {

// The one live object of a class, which others reach through `T::inst`. The class publishes itself where it says (on
// waking, or when start-up hands it round); the base clears `inst` when that object is destroyed, so that a reader
// finds null and never a dangling pointer.
template <class T>
class Instance {
 public:
  static inline T* inst = nullptr;

  static void publish(T* one) {
    inst = one;
    published_ = one;  // converted while it is whole
  }

  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

 protected:
  Instance() = default;
  ~Instance() { withdraw(); }

  // For a class whose instance leaves before its last callbacks: from here on, readers find null.
  void withdraw() {
    if (published_ != this) return;
    inst = nullptr;
    published_ = nullptr;
  }

 private:
  static inline const Instance* published_ = nullptr;
};

}  // namespace quarvel

#pragma once

namespace quarvel {

// The one T of the process. It is made on first use and never destroyed, so that no order of static destructors can
// pull it away from under an object that is still unregistering itself.
template <class T>
T& lasting() {
  union Holder {
    Holder() : value() {}
    ~Holder() {}
    T value;
  };
  static Holder holder;
  return holder.value;
}

}  // namespace quarvel

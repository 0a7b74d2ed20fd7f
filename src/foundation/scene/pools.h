#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"

namespace quarvel {

// The base of a component that has one growing pool of its own type: class GetCoin : public PoolObjMana<GetCoin>.
// The parents given to GetObj must live for as long as the pool is used.
template <class T>
class PoolObjMana : public Component {
 public:
  // The oldest free instance, or else a new one under `parent`. Never null.
  static T* GetObj(const Prefab<T>& c, GameObject& parent) {
    PoolObjMana* instance = nullptr;
    if (poolNum > 0) {
      instance = *std::ranges::find_if(poolList, &PoolObjMana::isPoolOK);
      --poolNum;
    } else {
      instance = poolList.emplace_back(&c.instantiate(parent));
      instance->Init();
    }
    instance->isPoolOK = false;
    return static_cast<T*>(instance);
  }

  // Null while `max` instances are in use.
  static T* GetObj(const Prefab<T>& c, GameObject& parent, int max) {
    return GetPoolCount() - poolNum < max ? GetObj(c, parent) : nullptr;
  }

  // The number of instances ever made.
  static int GetPoolCount() { return static_cast<int>(poolList.size()); }

 protected:
  // Once, right after the pool has made the instance.
  virtual void Init() {}
  // The instance hides itself.
  void ReturnPool() {
    if (!std::exchange(isPoolOK, true)) ++poolNum;
  }
  bool IsPoolOK() const { return isPoolOK; }

 private:
  static inline std::vector<PoolObjMana*> poolList;
  static inline int poolNum = 0;  // free instances

  bool isPoolOK = true;
};

// The base of what an EasyPoolObjMana holds. The object is active exactly while it is in use.
class EasyPoolObjExt : public Component {
 public:
  bool isUseOk() const { return !isOn; }

 protected:
  void StartObj() { setInUse(true); }
  void ReturnObj() { setInUse(false); }

 private:
  void setInUse(bool inUse) {
    isOn = inUse;
    object().setActive(inUse);
  }

  bool isOn = false;
};

// A fixed number of slots, filled from the front as they are needed.
template <class T>
class EasyPoolObjMana {
 public:
  explicit EasyPoolObjMana(int len) : pool(len) {}

  // A free object, which counts as taken only once it has started itself. Null when all are in use.
  T* GetPool(const Prefab<T>& p, GameObject& parent) {
    for (Ref<T>& slot : pool) {
      if (!slot) return (slot = &p.instantiate(parent)).get();
      if (slot->isUseOk()) return slot.get();
    }
    return nullptr;
  }

 private:
  std::vector<Ref<T>> pool;
};

}  // namespace quarvel

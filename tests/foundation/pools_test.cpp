/*
 * Checks two object pools under the scene root: one that grows up to a limit given with each
 * request, and one with a fixed number of slots.
 */
#include "foundation/scene/pools.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/scene.h"

namespace quarvel {
namespace {

template <class T>
Prefab<T> prefab() {
  return {"pooled", [](GameObject& object) -> T& { return object.add<T>(); }};
}

struct Coin : PoolObjMana<Coin> {
  using PoolObjMana::ReturnPool;
  void Init() override { ++inits; }
  int inits = 0;
};

struct Spark : EasyPoolObjExt {
  using EasyPoolObjExt::ReturnObj;
  using EasyPoolObjExt::StartObj;
};

TEST(Pools, AGrowingPoolReusesAndBoundsWhatIsInUse) {
  const auto take = [](int max) { return Coin::GetObj(prefab<Coin>(), Scene::root(), max); };
  take(2);
  Coin* second = take(2);
  EXPECT_EQ(take(2), nullptr);

  second->ReturnPool();
  // A second return must count for nothing, or the same coin could be handed out twice; the
  // take(3) below would then get it again.
  second->ReturnPool();
  EXPECT_EQ(take(2), second);
  EXPECT_EQ(second->inits, 1);
  EXPECT_NE(take(3), second);
  EXPECT_EQ(Coin::GetPoolCount(), 3);
}

TEST(Pools, FixedSlotsRunOutAndAreRefilled) {
  EasyPoolObjMana<Spark> pool(2);
  const auto take = [&] { return pool.GetPool(prefab<Spark>(), Scene::root()); };
  Spark* first = take();
  // A slot counts as in use from StartObj on, not from the take.
  first->StartObj();
  Spark* second = take();
  second->StartObj();
  EXPECT_EQ(take(), nullptr);

  second->ReturnObj();
  EXPECT_FALSE(second->object().activeSelf());
  EXPECT_EQ(take(), second);

  second->StartObj();
  first->object().destroy();
  // The frame lets the destruction take effect, which frees the slot for a new object.
  Application::frame();
  ASSERT_NE(take(), nullptr);
  EXPECT_NE(take(), second);
}

}  // namespace
}  // namespace quarvel

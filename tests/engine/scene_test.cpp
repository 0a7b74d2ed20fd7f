/*
 * Runs the scene through whole frames and checks callback order, creation and destruction during
 * updates, errors, frame timing, transforms and sprite collection. Probe components append their
 * callbacks to one shared string, and takeCalls empties it, so an expected string covers only what
 * happened since the last take. Application::frame moves things on: start, the updates and the
 * removal of destroyed objects happen inside it, while activation and enabling take effect at
 * once.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"

namespace quarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string calls;
std::string takeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
  explicit Probe(std::string label) : name(std::move(label)) {}

  // The log entry comes before the onUpdate hook, so whatever the hook sets off is logged after
  // the update that ran it.
  void note(const char* call) const { calls += name + "." + call + " "; }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    if (onUpdate) onUpdate();
  }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool) override { note("pause"); }
  void onQuit() override { note("quit"); }

  std::string name;
  std::function<void()> onUpdate;
};

TEST(Scene, CallbacksComeInOrderAndOnlyUnderAnActiveRoot) {
  GameObject& root = Scene::root().addChild("root", false);
  root.add<Probe>("a");
  Probe& b = root.addChild("child").add<Probe>("b");
  // Inactive in its own right, so activating the root must not wake it: "never" appears in no
  // expected string.
  root.addChild("hidden", false).add<Probe>("never");
  Application::frame();
  Application::setPaused(true);
  EXPECT_EQ(takeCalls(), "");

  root.setActive(true);
  // Both awakes come before the first enable, parent before child; start waits for the next frame.
  EXPECT_EQ(takeCalls(), "a.awake b.awake a.enable b.enable ");
  Application::frame();
  EXPECT_EQ(takeCalls(), "a.start b.start a.update b.update a.late b.late ");

  b.setEnabled(false);
  Application::frame();
  Application::setPaused(false);
  // A disabled component gets no update or lateUpdate but still hears of a pause.
  EXPECT_EQ(takeCalls(), "b.disable a.update a.late a.pause b.pause ");

  b.setEnabled(true);
  Application::shutDown();
  EXPECT_EQ(takeCalls(), "b.enable a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST(Scene, ObjectsComeAndGoFromInsideCallbacks) {
  const Prefab<Probe> prefab("copy", [](GameObject& object) -> Probe& { return object.add<Probe>("new"); });
  Probe& a = Scene::root().addChild("a").add<Probe>("a");
  const Ref<Probe> b = &a.object().addChild("b").add<Probe>("b");
  Application::frame();
  takeCalls();

  // Destruction waits for the end of the frame: b still updates and its Ref still holds inside the
  // callback. Destroying a twice must log only one disable and one destroy. The new copy wakes at
  // once and starts in this frame, but its first update comes in the next.
  a.onUpdate = [&] {
    b->object().destroy();
    a.object().destroy();
    a.object().destroy();
    prefab.instantiate(Scene::root());
    EXPECT_TRUE(b);
  };
  Application::frame();
  EXPECT_EQ(takeCalls(),
            "a.update new.awake new.enable b.update new.start a.late b.late new.late "
            "b.disable a.disable b.destroy a.destroy ");
  EXPECT_FALSE(b);
  Application::frame();
  EXPECT_EQ(takeCalls(), "new.update new.late ");
}

TEST(Scene, AnExceptionEndsOnlyItsCallbackUnlessItIsFatal) {
  Probe& a = Scene::root().add<Probe>("a");
  Scene::root().add<Probe>("b");
  a.onUpdate = [] { throw std::out_of_range("on purpose"); };
  Application::frame();
  EXPECT_THAT(takeCalls(), testing::HasSubstr("b.update"));
  EXPECT_EQ(loggedErrorCount(), 1);
  a.onUpdate = [] { throw FatalError("on purpose"); };
  EXPECT_THROW(Application::frame(), FatalError);
}

TEST(Scene, ALongFrameIsCappedButRealTimeIsNot) {
  struct Stepper : Component {
    void fixedUpdate() override { stepped += Time::deltaTime(); }
    float stepped = 0;
  };
  const Stepper& stepper = Scene::root().add<Stepper>();
  // The 5 s frame adds only 1/3 s of game time, so time() ends at 0.3433 and realTime() at 5.01.
  // The fixed steps add up to 1/3, with the last 0.01 s not yet stepped.
  Application::frame(5);
  Application::frame(0.01);
  EXPECT_NEAR(stepper.stepped, 10.0 / 30, 1e-5);
  EXPECT_NEAR(Time::time(), 1.0 / 3 + 0.01, 1e-5);
  EXPECT_DOUBLE_EQ(Time::realTime(), 5.01);
}

TEST(Scene, TransformsComposeWithRotationMirroringAndZeroScale) {
  GameObject& parent = Scene::root().addChild("parent");
  GameObject& child = parent.addChild("child");
  child.setLocalPosition({10, 0});
  EXPECT_EQ(child.position(), Vec2(10, 0));

  parent.setLocalPosition({100, 320000});
  parent.setLocalScale({-2, 1});
  parent.setRotation(90);
  // (10, 0) scaled by (-2, 1) is (-20, 0), turned by 90 degrees (0, -20), and moved by the
  // parent's position (100, 319980).
  EXPECT_NEAR(child.position().x, 100, 1e-3);
  EXPECT_NEAR(child.position().y, 319980, 1e-3);

  parent.setRotation(0);
  parent.setScaleY(0);
  child.setPosition({50, 7});
  // x is (50 - 100) / -2 = 25. A y scale of 0 cannot be inverted, so local y becomes 0.
  EXPECT_EQ(child.localPosition(), Vec2(25, 0));
}

TEST(Scene, OnlySpritesInViewAreCollectedBackToFront) {
  const Sprite sprite{.size = {20, 20}};
  GameObject& floor = Scene::root().addChild("floor");
  SpriteRenderer& front = floor.addChild("front").add<SpriteRenderer>(&sprite, 5);
  SpriteRenderer& back = floor.addChild("back").add<SpriteRenderer>(&sprite, -5);
  SpriteRenderer& sky = Scene::root().addChild("sky").add<SpriteRenderer>(&sprite, -9);
  // 20 * 1000 makes the sky 20000 high, so it still reaches the view around 9000.
  sky.object().setScaleY(1000);
  const auto seenAt = [](float y) {
    std::vector<const SpriteRenderer*> found;
    SpriteRenderer::collect({{-200, y - 420}, {200, y + 420}}, found);
    return found;
  };
  EXPECT_THAT(seenAt(0), ElementsAre(&sky, &back, &front));
  EXPECT_THAT(seenAt(9000), ElementsAre(&sky));

  floor.setLocalY(300000);
  back.setEnabled(false);
  EXPECT_THAT(seenAt(0), ElementsAre(&sky));
  // The view begins at 300005 and the sprite ends at 300010, so a strip of 5 units is enough to be
  // collected.
  EXPECT_THAT(seenAt(300425), ElementsAre(&front));
  floor.destroy();
  Application::frame();
  EXPECT_THAT(seenAt(300000), IsEmpty());
}

}  // namespace
}  // namespace quarvel

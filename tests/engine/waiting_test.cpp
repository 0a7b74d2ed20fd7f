/*
 * Checks what takes time: coroutine tasks and their waits, tweens and delayed calls, and beside
 * them the easing curves and random ranges. Tasks are spawned, and then Application::frame or
 * runFor moves the clock, so the results show in which frame a wait ended or a callback ran. Tasks
 * and tweens can belong to an object and stop when it is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "engine/tween.h"

namespace quarvel {
namespace {

// Returns the number of the frame in which the wait ended; awaiting it from noteFrames also tests
// tasks nested in tasks.
Task<int> frameAfter(Wait wait) {
  co_await wait;
  co_return static_cast<int>(Time::frameCount());
}

Task<> noteFrames(std::vector<int>* noted) {
  const auto always = [] { return true; };
  noted->push_back(co_await frameAfter(frames(3)));
  noted->push_back(co_await frameAfter(until(always)));
  noted->push_back(co_await frameAfter(seconds(0.25)));
  noted->push_back(co_await frameAfter(endOfFrame()));
  noted->push_back(co_await frameAfter(endOfFrame()));
}

TEST(Tasks, EachWaitEndsInItsFrame) {
  std::vector<int> noted;
  spawn(noteFrames(&noted));
  for (int i = 0; i < 10; ++i) Application::frame(0.1);
  // A condition that already holds still costs a frame, hence 4. At 0.1 s a frame, 0.25 s take
  // three more, hence 7. The first endOfFrame ends within frame 7; the second, asked for at that
  // frame's end, waits for the end of 8.
  EXPECT_THAT(noted, testing::ElementsAre(3, 4, 7, 7, 8));
}

// Takes the pointer by value, so the coroutine holds a share of its own, and a use_count of 1
// later proves that the coroutine was freed.
Task<> countFrames(std::shared_ptr<int> count) {
  while (true) {
    co_await nextFrame();
    ++*count;
  }
}

TEST(Tasks, GoOnWhileTheOwnerIsInactiveAndEndWithIt) {
  GameObject& owner = Scene::root().addChild("owner", false);
  const auto count = std::make_shared<int>(0);
  spawn(owner, countFrames(count));
  Application::frame();
  owner.destroy();
  Application::runFor(1);
  // One count from the first frame, and one from the next, since the destroyed owner goes only at
  // that frame's end.
  EXPECT_EQ(*count, 2);
  EXPECT_EQ(count.use_count(), 1);
}

Task<> failLater() {
  co_await nextFrame();
  throw std::runtime_error("on purpose");
}

Task<> catchFailure(bool* caught) {
  try {
    co_await failLater();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

TEST(Tasks, AnExceptionReachesTheCallerOrTheLog) {
  bool caught = false;
  spawn(catchFailure(&caught));
  spawn(failLater());
  Application::frame();
  EXPECT_TRUE(caught);
  // Only the task spawned on its own logs its error; the other one's went to the caller that
  // awaited it.
  EXPECT_EQ(loggedErrorCount(), 1);
}

TEST(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
  GameObject& object = Scene::root().addChild("object");
  int completed = 0;
  tweenLocalY(object, 0.3f, 0.5f).delay(0.25f).onComplete([&] { ++completed; });
  Application::frame(0.125);
  // Moved during the delay: the tween must start from 100.3, not 0. At half time it has covered 75
  // of the 100 units, leaving 25.3.
  object.setLocalY(100.3f);
  Application::frame(0.125);
  Application::frame(0.25);
  EXPECT_NEAR(object.localPosition().y, 25.3f, 1e-3);  // Half way, OutQuad has gone three quarters.
  Application::runFor(1);
  EXPECT_EQ(object.localPosition().y, 0.3f);
  EXPECT_EQ(completed, 1);
}

TEST(Tweens, AreKilledOrFinishedByTarget) {
  std::string completed;
  std::vector<GameObject*> objects;
  for (const char* name : {"killed", "finished", "destroyed"}) {
    objects.push_back(&Scene::root().addChild(name));
    tweenScale(*objects.back(), Vec2(2), 1).onComplete([&completed, name] { completed += name; });
  }
  // Killing leaves the scale where it is and skips onComplete; finishing jumps to the end value
  // and calls it at once.
  killTweens(*objects[0]);
  finishTweens(*objects[1]);
  EXPECT_EQ(objects[1]->localScale(), Vec2(2));
  objects[2]->destroy();
  Application::runFor(2);
  EXPECT_EQ(completed, "finished");
  EXPECT_EQ(objects[0]->localScale(), Vec2(1));
}

TEST(Tweens, DelayedCallsCountRealTime) {
  struct Owner : Trackable {
  } owner;
  int calls = 0;
  delayedCall(owner, 60, [&] { calls += 1; });
  // Adds 10 rather than 1, so the total also tells which of the calls ran.
  delayedCall(owner, 60, [&] { calls += 10; }).kill();
  Application::passRealTime(59);
  Application::frame();
  EXPECT_EQ(calls, 0);
  Application::frame(1);
  EXPECT_EQ(calls, 1);
}

TEST(Ease, MatchesPennersCurves) {
  const struct {
    Ease ease;
    float x, expected;
  } cases[] = {
      {Ease::InQuad, 2, 4},          {Ease::Flash, 0.5f, 0.75f},         {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutSine, 1 / 3.f, .5f}, {Ease::OutExpo, 0.1f, 0.5f},        {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.5f, 0.875f}, {Ease::OutBounce, 2 / 2.75f, 1.0f}, {Ease::OutElastic, 0.3f, 0.875f},
  };
  // x is a fraction of the duration, here 4. InQuad at x = 2 gives 4, so time past the end is not
  // clamped.
  for (const auto& c : cases) EXPECT_NEAR(evaluateEase(c.ease, c.x * 4, 4, 0), c.expected, 1e-5) << int(c.ease);
}

TEST(Random, RangesTolerateEmptyAndReversedBounds) {
  std::set<int> upwards, downwards;
  for (int i = 0; i < 200; ++i) {
    upwards.insert(Random::range(-1, 2));
    downwards.insert(Random::range(5, 2));
  }
  EXPECT_THAT(upwards, testing::ElementsAre(-1, 0, 1));
  // The first bound is included and the second left out, in either direction.
  EXPECT_THAT(downwards, testing::ElementsAre(3, 4, 5));
  EXPECT_EQ(Random::range(7, 7), 7);
  // Below 1 as a double, but rounds to 1 as a float; value() must stay under 1 even so.
  Random::setSource([] { return 1 - 1e-12; });
  EXPECT_LT(Random::value(), 1);
  // The span of 4294967295 does not fit into a 32-bit int, so the range must be computed in
  // something wider.
  EXPECT_EQ(Random::range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

}  // namespace
}  // namespace quarvel

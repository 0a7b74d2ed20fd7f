/*
 * Drives the engine by hand, one Application::frame() at a time, and checks what reaches
 * registered objects, queued actions and touches. Callbacks append letters to a string, so one
 * comparison covers both their number and their order. Registrations, input and the quit flag are
 * reached through static calls, not through objects that a test owns.
 */
#include "foundation/scene/frame_callbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/application.h"
#include "engine/input.h"
#include "foundation/scene/touch.h"
#include "save/files/save_registry.h"

namespace quarvel {
namespace {

struct Recorder : GeneralUPDOne {
  void UPD(float) override { calls += 'u'; }
  void LUPD() override { calls += 'l'; }
  void OnAppPause(bool paused) override { calls += paused ? 'p' : 'r'; }
  std::string calls;
};

// Each round registers again before its frame; a second entry would double the letters of the
// second round.
TEST(FrameCallbacks, AnObjectRegisteredTwiceIsCalledOnce) {
  Recorder recorder;
  for (int round = 0; round < 2; ++round) {
    GeneralUPDMana::AddUPD(&recorder);
    GeneralUPDMana::AddLUPD(&recorder);
    GeneralUPDMana::AddOnAppPause(&recorder);
    Application::frame();
  }
  Application::setPaused(true);
  Application::setPaused(false);
  EXPECT_EQ(recorder.calls, "ululpr");
}

// Frame one runs a, then b, then the per-frame action. The b queued while a runs waits for frame
// two, which gives "ab.b..".
TEST(FrameCallbacks, QueuedActionsRunOnceAndBeforeThePerFrameOnes) {
  std::string calls;
  QORUpdate::AddUPD([&] { calls += '.'; });
  const auto queueB = [&] { QORUpdate::AddMainThreadRunFunction({&calls, "b"}, [&] { calls += 'b'; }); };
  QORUpdate::AddMainThreadRunFunction({&calls, "a"}, [&] {
    calls += 'a';
    queueB();
    throw std::runtime_error("the rest of the batch goes on");
  });
  // The join fixes the queue order and shows that another thread may queue. The queueB after it
  // repeats a waiting key and adds nothing.
  std::jthread{queueB}.join();
  queueB();
  for (int i = 0; i < 3; ++i) Application::frame();
  EXPECT_EQ(calls, "ab.b..");
}

TEST(FrameCallbacks, TheQuitFlagRisesAtShutDown) {
  LifeApp::SetSingletonInst();
  Application::frame();
  EXPECT_FALSE(LifeApp::IsQuit());
  EXPECT_TRUE(SaveDataMana::IsAvailable());
  Application::shutDown();
  EXPECT_TRUE(LifeApp::IsQuit());
  EXPECT_FALSE(SaveDataMana::IsAvailable());
}

TEST(Touch, ThePointerBeginsMovesAndEnds) {
  const auto phaseAfterFrame = [] {
    Application::frame();
    const AppTouch* touch = AppTouchUtil::GetTouch(0);
    return touch ? touch->Info : TouchInfo::None;
  };
  Input::post({InputEvent::Kind::Press, {10, 20}});
  EXPECT_EQ(phaseAfterFrame(), TouchInfo::Began);
  // No event was posted in between: a held pointer reports Moved even at rest.
  EXPECT_EQ(phaseAfterFrame(), TouchInfo::Moved);
  EXPECT_EQ(AppTouchUtil::GetTouch(0)->y, 20);
  Input::post({InputEvent::Kind::Release, {10, 20}});
  EXPECT_EQ(phaseAfterFrame(), TouchInfo::Ended);
  EXPECT_EQ(phaseAfterFrame(), TouchInfo::None);
}

}  // namespace
}  // namespace quarvel

/*
 * Runs coroutines in step with the frames. `spawn` runs a task at once up to its first `Wait`,
 * which notes itself and the suspended coroutine in the scheduler's `current` task; `resumeTasks`
 * then goes through the tasks once for each phase and resumes those whose wait is over. `current`
 * must therefore be set whenever a coroutine runs, which is why both go through `resume`. Ended
 * tasks are only marked, and removed after the pass.
 */
#include "engine/task.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/frame_time.h"
#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

// A spawned task, and the innermost of the coroutines that it awaits.
struct Running {
  Running(Task<> spawned, const Trackable& taskOwner) : task(std::move(spawned)), owner(&taskOwner) {}

  Task<> task;
  Ref<const Trackable> owner;
  std::coroutine_handle<> waiter;
  const Wait* wait = nullptr;  // Lives in the waiter's frame.
  uint64_t waitingSince = 0;   // The pass in which it began to wait, which must not also resume it.
  bool ended = false;
};

struct Scheduler : Trackable {
  std::vector<std::unique_ptr<Running>> tasks;
  Running* current = nullptr;
  uint64_t pass = 0;
};

void resume(Running& running) {
  Scheduler& scheduler = lasting<Scheduler>();
  // Put back afterwards, because a running task may spawn another, and its own next wait must be
  // noted under itself.
  Running* const outer = std::exchange(scheduler.current, &running);
  running.wait = nullptr;
  running.waiter.resume();
  scheduler.current = outer;
  if (running.task.await_ready()) {
    running.ended = true;
    runGuarded([&] { running.task.await_resume(); });
  }
}

// A condition that throws ends its task.
bool isDue(Running& running) {
  bool due = false;
  // Set back only once `isOver` has returned, so that an exception leaves it set.
  running.ended = true;
  runGuarded([&] {
    due = running.wait->isOver();
    running.ended = false;
  });
  return due;
}

Wait inPhase(TaskPhase phase) {
  Wait wait;
  wait.phase = phase;
  return wait;
}

}  // namespace

void spawn(const Trackable& owner, Task<> task) {
  Running& running = *lasting<Scheduler>().tasks.emplace_back(std::make_unique<Running>(std::move(task), owner));
  // Gives the coroutine to start with; the no-op handle stands for an awaiter, as nobody awaits a
  // spawned task.
  running.waiter = running.task.await_suspend(std::noop_coroutine());
  resume(running);
}

void spawn(Task<> task) { spawn(lasting<Scheduler>(), std::move(task)); }

bool Wait::isOver() const {
  return Time::frameCount() >= frame && Time::time() >= time && Time::realTime() >= realTime &&
         (!condition || condition());
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  Scheduler& scheduler = lasting<Scheduler>();
  scheduler.current->waiter = waiter;
  scheduler.current->wait = this;
  scheduler.current->waitingSince = scheduler.pass;
}

Wait frames(int count) {
  Wait wait;
  // At least one frame: in frame 10, a count of 0 or 1 is due from frame 11.
  wait.frame = Time::frameCount() + std::max(count, 1);
  return wait;
}

Wait nextFrame() { return frames(1); }

Wait seconds(double frameSeconds) {
  Wait wait = nextFrame();
  wait.time = Time::time() + frameSeconds;
  return wait;
}

Wait realSeconds(double realSeconds) {
  Wait wait = nextFrame();
  wait.realTime = Time::realTime() + realSeconds;
  return wait;
}

Wait until(std::function<bool()> condition) {
  Wait wait = nextFrame();
  wait.condition = std::move(condition);
  return wait;
}

Wait fixedStep() { return inPhase(TaskPhase::FixedStep); }
Wait postLateUpdate() { return inPhase(TaskPhase::PostLateUpdate); }
Wait endOfFrame() { return inPhase(TaskPhase::EndOfFrame); }

void detail::resumeTasks(TaskPhase phase) {
  Scheduler& scheduler = lasting<Scheduler>();
  ++scheduler.pass;
  // By index: a task may spawn others.
  for (size_t i = 0; i < scheduler.tasks.size(); ++i) {
    Running& running = *scheduler.tasks[i];
    // Comes before `isDue`, so that a condition is not called once the task's owner is gone.
    if (!running.owner) running.ended = true;
    // A task spawned during pass 7 is appended and still reached by this loop, but it has waited
    // since pass 7 and so stays until a later one.
    if (running.ended || running.wait->phase != phase || running.waitingSince == scheduler.pass) continue;
    if (isDue(running)) resume(running);
  }
  std::erase_if(scheduler.tasks, [](const auto& running) { return running->ended; });
}

void detail::dropTasks() { lasting<Scheduler>().tasks.clear(); }

}  // namespace quarvel

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/ref.h"

namespace quarvel {

namespace detail {

struct PromiseBase {
  struct ResumeCaller {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
      return done.promise().caller;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  T take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void take() {}
};

}  // namespace detail

// A coroutine that waits on the frame loop. It does nothing until it is awaited or given to `spawn`.
//
// Take parameters by value, and never make a capturing lambda a coroutine: references and captures are gone after the
// first wait. GCC 12 also miscompiles `co_await` inside an `if` or `while` condition, and lambdas or braced
// temporaries that own something inside a `co_await` expression: give those a name first.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    return handle_.promise().take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// Runs a task up to its first wait and lets the frame loop carry it on. It ends when its owner is destroyed, but goes
// on while the owner is inactive or disabled. An exception that leaves it is logged as an error.
void spawn(const Trackable& owner, Task<> task);
// For the tasks of what lives as long as the program.
void spawn(Task<> task);

enum class TaskPhase { Update, FixedStep, PostLateUpdate, EndOfFrame };

// Something to `co_await`. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  TaskPhase phase = TaskPhase::Update;
  int64_t frame = 0;
  double time = 0;
  double realTime = 0;
  std::function<bool()> condition;

  Wait() = default;
  bool isOver() const;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}
};

// These all last at least until the next frame, and end just before its updates.
Wait frames(int count);
Wait nextFrame();
Wait seconds(double frameSeconds);
Wait realSeconds(double realSeconds);
// The condition is first tested on the next frame.
Wait until(std::function<bool()> condition);

// These end when the loop next reaches that point, which may be in this frame.
Wait fixedStep();
Wait postLateUpdate();
Wait endOfFrame();

namespace detail {
void resumeTasks(TaskPhase phase);
void dropTasks();
}  // namespace detail

}  // namespace quarvel

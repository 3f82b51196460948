// Routine: a resumable step, written as a C++20 coroutine and owned by a component.
//
//   engine::Routine Climber::EndSlip(float d) {
//     co_await engine::WaitSeconds{d};   // game time: frozen while the time scale is 0
//     slipping = false;
//   }
//   StartRoutine(EndSlip(0.5f));
//
// A routine runs at once up to its first co_await, then resumes in the routine pass of a later
// tick (after Update, before LateUpdate). Waits: scaled seconds, real seconds, ticks, a condition,
// or another routine. Routines stop when their owner is destroyed or its object deactivated. Write
// them as member functions (or free functions taking what they need by value): a lambda
// coroutine's captures die with the lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitTicks {
  int ticks;
};
struct WaitUntil {
  std::function<bool()> condition;
};

// What a suspended routine waits for, as left by its last co_await.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, Ticks, Condition, Child };
  Kind kind = Kind::None;
  double seconds = 0;
  int ticks = 0;
  std::function<bool()> condition;
  std::coroutine_handle<> child;  // a nested routine to start and wait for
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitSeconds w) {
      wait = {RoutineWait::Kind::ScaledSeconds, w.seconds, 0, {}, {}};
      return {};
    }
    std::suspend_always await_transform(WaitRealSeconds w) {
      wait = {RoutineWait::Kind::RealSeconds, w.seconds, 0, {}, {}};
      return {};
    }
    std::suspend_always await_transform(WaitTicks w) {
      wait = {RoutineWait::Kind::Ticks, 0, w.ticks, {}, {}};
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      wait = {RoutineWait::Kind::Condition, 0, 0, std::move(w.condition), {}};
      return {};
    }
    // co_await OtherStep(): the nested routine is started with the same owner and this one goes
    // on in the first routine pass after it has finished.
    std::suspend_always await_transform(Routine child) {
      wait = {RoutineWait::Kind::Child, 0, 0, {}, child.Release()};
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine

// RoutineScheduler: the engine's list of running routines, in start order. It resumes those whose
// wait is over once per tick and frees a routine's frame when it ends or is stopped; a routine
// that stops itself is freed when it next suspends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine to its first wait; returns 0 when it finished at once or was empty.
  RoutineId Start(Component& owner, Routine routine);
  bool Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  size_t CountFor(const Component& owner) const;

  // The routine pass of one tick.
  void Resume();
  // Frees every frame; used when the engine shuts down.
  void Clear();

 private:
  struct Entry {
    RoutineId id;
    SlotId owner;
    std::coroutine_handle<> handle;
    RoutineWait wait;
    uint64_t armedTick = 0;  // ticks begun when the wait was set
    int64_t targetUnits = 0;
    RoutineId waitingOn = 0;  // child routine id for Kind::Child
    bool running = false;
    bool finished = false;
  };

  RoutineId Add(SlotId owner, std::coroutine_handle<> handle);
  // Resumes entries_[index] once and records what it waits for next.
  void Step(size_t index);
  void Arm(size_t index);
  bool Ready(const Entry& e) const;
  void Finish(Entry& e);
  void Compact();

  const Time& time_;
  std::vector<Entry> entries_;
  RoutineId nextId_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine

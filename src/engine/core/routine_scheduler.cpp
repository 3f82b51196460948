/*
 * Keeps one entry per coroutine and drives it from wait to wait. A new entry is stepped at once;
 * each step resumes the frame, then either destroys it or stores the wait it left, which the
 * routine pass tests on later ticks. Code that resumes a coroutine can append entries, so
 * positions are kept as indices and finished entries stay in place until the outermost pass ends.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/component_liveness.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Valid only because each stored handle came from Routine::Release, so the frame's promise is a
// Routine::promise_type.
Routine::promise_type& PromiseOf(std::coroutine_handle<> h) {
  return Routine::Handle::from_address(h.address()).promise();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

// The id returned may belong to a routine that has already finished, since the first step runs
// before the return.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return 0;
  RoutineId id = Add(SlotOf(owner), routine.Release());
  Step(entries_.size() - 1);
  return id;
}

RoutineId RoutineScheduler::Add(SlotId owner, std::coroutine_handle<> handle) {
  Entry e{};
  e.id = ++nextId_;
  e.owner = owner;
  e.handle = handle;
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void RoutineScheduler::Step(size_t index) {
  entries_[index].running = true;
  std::coroutine_handle<> h = entries_[index].handle;
  h.resume();
  // The routine may have started others, so the vector may have moved.
  Entry& e = entries_[index];
  e.running = false;
  // The finished flag is already set here if the routine was stopped during its own resume; now
  // that it is suspended, its frame can be destroyed.
  if (h.done() || e.finished) {
    Finish(e);
    return;
  }
  Arm(index);
}

void RoutineScheduler::Arm(size_t index) {
  Entry& e = entries_[index];
  e.wait = std::move(PromiseOf(e.handle).wait);
  PromiseOf(e.handle).wait = {};
  e.armedTick = time_.TickCount();
  switch (e.wait.kind) {
    case RoutineWait::Kind::ScaledSeconds:
      e.targetUnits = time_.ScaledUnits() + Time::SecondsToUnits(e.wait.seconds);
      break;
    case RoutineWait::Kind::RealSeconds:
      e.targetUnits = time_.UnscaledUnits() + Time::SecondsToUnits(e.wait.seconds);
      break;
    case RoutineWait::Kind::Child: {
      std::coroutine_handle<> child = e.wait.child;
      e.wait.child = {};
      SlotId owner = e.owner;
      // Add may reallocate the vector and leave e dangling, so the owner is copied first and the
      // entry is indexed again afterwards.
      RoutineId childId = Add(owner, child);
      entries_[index].waitingOn = childId;
      Step(entries_.size() - 1);
      break;
    }
    default:
      break;
  }
}

bool RoutineScheduler::Ready(const Entry& e) const {
  uint64_t now = time_.TickCount();
  if (now <= e.armedTick) return false;  // never twice in one tick
  switch (e.wait.kind) {
    case RoutineWait::Kind::ScaledSeconds:
      return time_.ScaledUnits() >= e.targetUnits;
    case RoutineWait::Kind::RealSeconds:
      return time_.UnscaledUnits() >= e.targetUnits;
    case RoutineWait::Kind::Ticks:
      // Armed on tick 10 with 3 ticks, it is ready on tick 13; 0 or a negative count acts as 1,
      // giving tick 11.
      return now >= e.armedTick + static_cast<uint64_t>(std::max(1, e.wait.ticks));
    case RoutineWait::Kind::Condition:
      return !e.wait.condition || e.wait.condition();
    case RoutineWait::Kind::Child:
      // A child sits after its parent in the vector, so one that ends during the pass of tick 12
      // lets the parent go on in tick 13.
      return !IsRunning(e.waitingOn);
    default:
      return true;
  }
}

void RoutineScheduler::Finish(Entry& e) {
  e.finished = true;
  if (e.handle) {
    std::coroutine_handle<> h = std::exchange(e.handle, {});
    h.destroy();
  }
}

bool RoutineScheduler::Stop(RoutineId id) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.id != id || e.finished) continue;
    RoutineId child = e.waitingOn;
    if (e.running) {
      // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
      // only marked.
      e.finished = true;  // freed by Step once it suspends
    } else {
      Finish(e);
    }
    if (child != 0) Stop(child);
    return true;
  }
  return false;
}

void RoutineScheduler::StopAll(const Component& owner) {
  SlotId slot = SlotOf(owner);
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].owner == slot && !entries_[i].finished) Stop(entries_[i].id);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const Entry& e : entries_) {
    if (e.id == id) return !e.finished;
  }
  // An id whose entry was erased counts as ended, which releases a waiting parent.
  return false;
}

size_t RoutineScheduler::CountFor(const Component& owner) const {
  SlotId slot = SlotOf(owner);
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == slot && !e.finished;
  }));
}

void RoutineScheduler::Resume() {
  ++passDepth_;
  // Routines started during the pass land beyond this count and were already stepped once.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].finished || entries_[i].running || !Ready(entries_[i])) continue;
    if (!IsComponentAlive(Ref<Component>::FromSlot(entries_[i].owner))) {
      Finish(entries_[i]);
      continue;
    }
    Step(i);
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (passDepth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.running; });
}

void RoutineScheduler::Clear() {
  for (Entry& e : entries_) {
    if (!e.running) Finish(e);
  }
  entries_.clear();
}

}  // namespace engine

/*
 * Keeps a tween's place as a loop number and a time within that loop, and turns it into calls to
 * Render. Advance uses up the delay, starts the tween through EnsureStarted and hands the rest to
 * StepForward or StepBackward. Restart, Rewind, Complete and Goto set the place directly and
 * render without firing. A nested tween ignores Advance and is placed by its sequence through
 * SetNestedElapsed. Controls and KillNow raise the epoch, which the stepping code compares after
 * callbacks so that a control used inside one wins.
 */
#include "engine/tween/tween.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (loops == 0 || loops < kInfiniteLoops) {
    spdlog::warn(
        "Tween loops of {} make no sense; playing once. Give 1 or more, or "
        "Tween::kInfiniteLoops",
        loops);
    loops = 1;
  }
  if (nested_ && loops == kInfiniteLoops) {
    spdlog::error("A tween inside a sequence cannot loop forever; loop the sequence instead");
    return *this;
  }
  loops_ = loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative or NaN delay fails the test and becomes 0.
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
  link_ = std::move(alive);
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnRewind(Callback callback) {
  onRewind_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

float Tween::FullDuration() const {
  return static_cast<float>(FullDurationExact());
}

double Tween::FullDurationExact() const {
  if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

int Tween::CompletedLoops() const {
  // A finished tween stays on its last loop, so after three loops loop_ is 2 and the count has to
  // come from loops_.
  if (complete_) return loops_;
  return loop_;
}

bool Tween::Controllable(const char* what) const {
  if (nested_) {
    spdlog::warn("Tween::{} ignored: this tween belongs to a sequence; call it on the sequence",
                 what);
    return false;
  }
  return !killed_;
}

void Tween::Play() {
  if (!Controllable("Play")) return;
  ++epoch_;
  if (complete_ && !backwards_) return;
  if (backwards_ && loop_ == 0 && loopTime_ == 0) return;  // already back at the start
  playing_ = true;
}

void Tween::Pause() {
  if (!Controllable("Pause")) return;
  ++epoch_;
  playing_ = false;
}

void Tween::TogglePause() {
  if (playing_) {
    Pause();
  } else {
    Play();
  }
}

void Tween::PlayForward() {
  if (!Controllable("PlayForward")) return;
  ++epoch_;
  backwards_ = false;
  if (!complete_) playing_ = true;
}

void Tween::PlayBackwards() {
  if (!Controllable("PlayBackwards")) return;
  ++epoch_;
  backwards_ = true;
  complete_ = false;
  // Already at the start: there is nowhere to go, and no rewind to report.
  playing_ = !(loop_ == 0 && loopTime_ == 0);
}

void Tween::Restart(bool includeDelay) {
  if (!Controllable("Restart")) return;
  ++epoch_;
  // The start values must be taken before the render at 0 can show them.
  EnsureStarted();
  loop_ = 0;
  loopTime_ = 0;
  RenderLoop(false);
  // Setting the elapsed delay to the full delay marks it as already served.
  delayElapsed_ = includeDelay ? 0 : delay_;
  backwards_ = false;
  complete_ = false;
  playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
  if (!Controllable("Rewind")) return;
  ++epoch_;
  loop_ = 0;
  loopTime_ = 0;
  // A tween that never played has not taken its start values and has changed nothing yet.
  if (started_) RenderLoop(false);
  delayElapsed_ = includeDelay ? 0 : delay_;
  backwards_ = false;
  complete_ = false;
  playing_ = false;
  Fire(onRewind_);
}

void Tween::Complete() {
  if (!Controllable("Complete") || loops_ == kInfiniteLoops || complete_) return;
  ++epoch_;
  EnsureStarted();
  // With two Yoyo loops the last index is 1, which RenderLoop mirrors, so completing shows the
  // start value.
  loop_ = loops_ - 1;
  loopTime_ = duration_;
  RenderLoop(false);
  Finish();
}

void Tween::Kill(bool complete) {
  if (!Controllable("Kill")) return;
  // Complete may already kill the tween through auto-kill; KillNow then returns at once.
  if (complete) Complete();
  KillNow();
}

void Tween::KillNow(bool callbacks) {
  if (killed_) return;
  ++epoch_;
  // Set before the callbacks, so a Kill made from inside one does nothing.
  killed_ = true;
  playing_ = false;
  OnKilled(callbacks);
  if (callbacks) Fire(onKill_);
}

void Tween::Goto(float position, bool andPlay) {
  if (!Controllable("Goto")) return;
  ++epoch_;
  EnsureStarted();
  double p = std::clamp<double>(position, 0, FullDurationExact());
  if (duration_ <= 0) {
    loop_ = loops_ == kInfiniteLoops ? 0 : loops_ - 1;
    loopTime_ = 0;
  } else {
    // With three loops of 2 seconds, position 5 gives loop 2 at time 1. Position 6 gives loop 3,
    // which is pulled back to the end of loop 2.
    loop_ = static_cast<int>(std::floor(p / duration_));
    loopTime_ = p - loop_ * duration_;
    if (loops_ != kInfiniteLoops && loop_ >= loops_) {
      loop_ = loops_ - 1;
      loopTime_ = duration_;
    }
  }
  RenderLoop(false);
  complete_ = loops_ != kInfiniteLoops && p >= FullDurationExact();
  playing_ = andPlay && !complete_;
  if (andPlay) delayElapsed_ = delay_;
}

void Tween::EnsureStarted() {
  if (started_) return;
  // Set first, so an onStart_ callback that calls Restart does not start the tween again.
  started_ = true;
  Startup();
  Fire(onStart_);
}

void Tween::RenderLoop(bool firing) {
  bool mirrored = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
  Render(mirrored ? duration_ - loopTime_ : loopTime_, firing);
}

void Tween::Advance(double dt) {
  if (killed_ || !playing_ || nested_) return;
  if (dt < 0) dt = 0;
  if (!backwards_ && delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time left over from the delay goes to the tween: with 0.5 of delay, 0.4 served and a step of
    // 0.25, it moves by 0.15.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  unsigned epoch = epoch_;
  EnsureStarted();
  if (epoch != epoch_) return;
  if (backwards_) {
    StepBackward(dt);
  } else {
    StepForward(dt);
  }
}

void Tween::StepForward(double dt) {
  const unsigned epoch = epoch_;
  // One step may cross several loops, each shown at its end. From 0.75 in a 1-second loop, a step
  // of 1.5 uses 0.25, then a whole loop, and lands 0.25 into the next.
  while (true) {
    if (duration_ <= 0) {
      // Nothing to wait for: an endless zero-length tween shows its end every tick, a finite
      // one completes at once.
      loopTime_ = 0;
      if (loops_ != kInfiniteLoops) loop_ = loops_ - 1;
      RenderLoop(true);
      Fire(onUpdate_);
      if (epoch != epoch_ || loops_ == kInfiniteLoops) return;
      Fire(onStepComplete_);
      if (epoch != epoch_) return;
      Finish();
      return;
    }
    double room = duration_ - loopTime_;
    if (dt < room) {
      loopTime_ += dt;
      RenderLoop(true);
      Fire(onUpdate_);
      return;
    }
    dt -= room;
    loopTime_ = duration_;
    RenderLoop(true);
    Fire(onUpdate_);
    if (epoch != epoch_) return;
    Fire(onStepComplete_);
    if (epoch != epoch_) return;
    if (loops_ != kInfiniteLoops && loop_ + 1 >= loops_) {
      Finish();
      return;
    }
    ++loop_;
    loopTime_ = 0;
    // The silent jump to 0 lets a sequence cross its callbacks again in the next loop. A Yoyo loop
    // begins where the last one ended, so it needs no jump.
    if (loopType_ == LoopType::Restart) RenderLoop(false);
    if (epoch != epoch_) return;
  }
}

void Tween::StepBackward(double dt) {
  const unsigned epoch = epoch_;
  while (true) {
    if (dt < loopTime_) {
      loopTime_ -= dt;
      RenderLoop(true);
      Fire(onUpdate_);
      return;
    }
    dt -= loopTime_;
    loopTime_ = 0;
    RenderLoop(true);
    Fire(onUpdate_);
    if (epoch != epoch_) return;
    if (loop_ == 0) {
      // Running back to the start only stops the tween; auto-kill applies in Finish alone.
      playing_ = false;
      Fire(onRewind_);
      return;
    }
    --loop_;
    loopTime_ = duration_;
    if (loopType_ == LoopType::Restart) RenderLoop(false);
    if (epoch != epoch_) return;
  }
}

void Tween::Finish() {
  // Both flags are set before onComplete_ runs, so a Restart made there is not overwritten.
  complete_ = true;
  playing_ = false;
  const unsigned epoch = epoch_;
  Fire(onComplete_);
  // The completion callback may have restarted or killed the tween; that wins.
  if (epoch == epoch_ && autoKill_ && !nested_) KillNow();
}

void Tween::SetNestedElapsed(double t, bool firing) {
  EnsureStarted();
  const double full = FullDurationExact();
  t = std::clamp(t, 0.0, full);
  int loop = 0;
  double time = 0;
  if (duration_ > 0) {
    // At the very end the division gives one loop too many: two loops of 1 second at t = 2 give 2,
    // capped to loop 1 at time 1. The loop count is finite, as Adopt and SetLoops turn endless
    // nested tweens away.
    loop = std::min(static_cast<int>(std::floor(t / duration_)), loops_ - 1);
    time = std::min(t - loop * duration_, duration_);
  } else {
    loop = loops_ - 1;
  }
  // Crossing a loop boundary shows the end of the loop that was running (and, for restarting
  // loops, the jump back), so a nested sequence sees its time run the way it really did.
  if (loop > loop_) {
    loopTime_ = duration_;
    RenderLoop(firing);
    if (loopType_ == LoopType::Restart) {
      loop_ = loop;
      loopTime_ = 0;
      RenderLoop(false);
    }
  } else if (loop < loop_) {
    loopTime_ = 0;
    RenderLoop(firing);
    if (loopType_ == LoopType::Restart) {
      loop_ = loop;
      loopTime_ = duration_;
      RenderLoop(false);
    }
  }
  loop_ = loop;
  loopTime_ = time;
  RenderLoop(firing);
  Fire(onUpdate_);
  const bool wasComplete = complete_;
  complete_ = t >= full;
  // Fires only on the change to complete, since a sequence may render a child at its end more than
  // once. Moving back clears the flag, so the next pass can fire again.
  if (complete_ && !wasComplete && firing) Fire(onComplete_);
}

}  // namespace engine

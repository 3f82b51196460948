// Tween: the timing and controls shared by every animation of the tween library: a duration, a
// delay, loops (restarting or yoyo), an ease, scaled or unscaled time, the controls the screens
// use (play, pause, restart, play backwards, rewind, complete, kill, keep after completion) and
// the callbacks they listen to. What a tween changes is up to its subclass: ValueTween writes a
// value through a setter, Sequence drives other tweens on a timeline.
//
// Tweens are made by a TweenManager (which advances them every tick) and held through
// shared_ptr. A killed tween stays a valid object whose controls do nothing. A tween put into a
// Sequence belongs to it: control the sequence, not the tween.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop starts again from the beginning
  Yoyo,     // every second loop plays backwards
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr int kInfiniteLoops = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  // loops: how many times the tween plays (1 by default), or kInfiniteLoops.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds to wait before the first loop; restarting waits again unless told not to.
  Tween& SetDelay(float seconds);
  // Count real time, which runs on while the game is paused (time scale 0).
  Tween& SetUnscaled(bool unscaled = true);
  // true (the default): the tween is killed when it completes. false keeps it for replaying.
  Tween& SetAutoKill(bool autoKill);
  // The tween is killed, before it changes anything again, once alive() turns false; this is
  // how a tween dies with the object it animates.
  Tween& SetLink(std::function<bool()> alive);

  Tween& OnStart(Callback callback);         // first time it plays, after the delay
  Tween& OnUpdate(Callback callback);        // after every change it makes
  Tween& OnStepComplete(Callback callback);  // end of each loop
  Tween& OnComplete(Callback callback);      // end of the last loop
  Tween& OnRewind(Callback callback);        // back at the start (Rewind or playing backwards)
  Tween& OnKill(Callback callback);

  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  // Plays from where it is towards the start; it stops there (paused, not killed).
  void PlayBackwards();
  // Back to the start and playing forward.
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end and completes (nothing for endless loops).
  void Complete();
  void Kill(bool complete = false);
  // Jumps to a position in seconds across loops (the delay not counted), without callbacks.
  void Goto(float position, bool andPlay = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  bool IsUnscaled() const { return unscaled_; }
  bool IsNested() const { return nested_; }
  // Whether it has played at all (its start values are taken then).
  bool HasStarted() const { return started_; }
  Ease GetEase() const { return ease_; }
  int Loops() const { return loops_; }
  float Delay() const { return static_cast<float>(delay_); }
  // One loop, in seconds.
  float Duration() const { return static_cast<float>(duration_); }
  // Every loop; infinity for endless loops.
  float FullDuration() const;
  // Position across loops, in seconds, the delay not counted.
  float Elapsed() const { return static_cast<float>(loop_ * duration_ + loopTime_); }
  int CompletedLoops() const;

 protected:
  explicit Tween(Ease ease) : ease_(ease) {}

  void SetDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
  double DurationExact() const { return duration_; }
  double FullDurationExact() const;
  // Shows the state at time t within one loop (0..Duration, already mirrored for yoyo loops).
  // firing is false for jumps, which must not run a sequence's callbacks.
  virtual void Render(double t, bool firing) = 0;
  // Takes start values, the first time the tween plays.
  virtual void Startup() {}
  // Kills what the tween holds; callbacks is false when the manager is going away.
  virtual void OnKilled(bool callbacks) {}
  // Raised by every control call; a step that ran a callback stops when it changed.
  unsigned Epoch() const { return epoch_; }

 private:
  friend class TweenManager;
  friend class Sequence;
  friend class TweenSystem;

  void Advance(double dt);
  // Called by the sequence that holds this tween: show total elapsed time t (0..FullDuration).
  void SetNestedElapsed(double t, bool firing);
  void EnsureStarted();
  void StepForward(double dt);
  void StepBackward(double dt);
  void RenderLoop(bool firing);
  void Finish();
  void KillNow(bool callbacks = true);
  bool LinkAlive() const { return !link_ || link_(); }
  bool Controllable(const char* what) const;
  static void Fire(const Callback& callback) {
    if (callback) callback();
  }

  Ease ease_;
  double duration_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double delay_ = 0;
  bool unscaled_ = false;
  bool autoKill_ = true;
  std::function<bool()> link_;

  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onRewind_, onKill_;

  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool started_ = false;
  bool nested_ = false;
  int loop_ = 0;
  double loopTime_ = 0;
  double delayElapsed_ = 0;
  unsigned epoch_ = 0;
};

}  // namespace engine

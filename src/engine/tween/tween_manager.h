// TweenManager: makes tweens and sequences and advances every live one once per tick, each with
// the scaled or the unscaled delta as it asks, so menus animate while the game is paused. Killed
// tweens are dropped after the tick's pass; tweens made during a pass first move on the next.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/value_tween.h"

namespace engine {

class TweenManager {
 public:
  explicit TweenManager(Ease defaultEase = Ease::OutQuad) : defaultEase_(defaultEase) {}
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween of a value from what getter gives when it first plays to end, over duration
  // seconds, with the default ease. It plays from the next Update unless paused.
  template <class T>
  std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                    std::type_identity_t<std::function<void(const T&)>> setter,
                                    T end, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter),
                                                 std::move(end), duration, defaultEase_);
    Add(tween);
    return tween;
  }
  // An empty sequence, playing (fill it in the same tick, or pause it).
  std::shared_ptr<Sequence> CreateSequence();

  // One tick: scaledDt is game time (0 while paused), unscaledDt real time.
  void Update(float scaledDt, float unscaledDt);
  // Kills every tween (completing them first if asked). Returns how many were killed.
  int KillAll(bool complete = false);
  // Live tweens at top level (sequences count once, not their contents).
  size_t Count() const;

  Ease DefaultEase() const { return defaultEase_; }
  // The ease given to tweens made from now on.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  void Add(std::shared_ptr<Tween> tween);
  void Sweep();

  Ease defaultEase_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool updating_ = false;
};

}  // namespace engine

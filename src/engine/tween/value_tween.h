// ValueTween<T>: moves one value from its start to an end value through a getter and a setter.
// The start is the getter's value when the tween first plays (after its delay), unless From()
// gives one; restarting replays from that same start. T is anything with a static
// T::Lerp(from, to, t) (colours, vectors) or with + - and * float (float, double).
#pragma once

#include <spdlog/spdlog.h>

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/tween/tween.h"

namespace engine {

template <class T>
T TweenLerp(const T& from, const T& to, float t) {
  if constexpr (requires { T::Lerp(from, to, t); }) {
    return T::Lerp(from, to, t);
  } else {
    return static_cast<T>(from + (to - from) * t);
  }
}

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float duration, Ease ease)
      : Tween(ease), getter_(std::move(getter)), setter_(std::move(setter)), to_(end) {
    SetDuration(duration);
  }

  // Start from this value instead of the one the getter gives when the tween first plays.
  ValueTween& From(T start) {
    from_ = start;
    hasFrom_ = true;
    return *this;
  }
  // A new end value; a running tween heads there from its start.
  ValueTween& ChangeEndValue(T end) {
    to_ = end;
    return *this;
  }
  // The value it started from (known once it has played, or after From).
  std::optional<T> StartValue() const {
    return hasFrom_ || HasStarted() ? std::optional<T>(from_) : std::nullopt;
  }
  const T& EndValue() const { return to_; }

 protected:
  void Startup() override {
    if (hasFrom_) return;
    if (getter_) {
      from_ = getter_();
    } else {
      spdlog::error("A tween has no getter and no From value; it starts from a default value");
    }
  }

  void Render(double t, bool) override {
    if (!setter_) return;
    const double d = DurationExact();
    float eased = Evaluate(GetEase(), d > 0 ? static_cast<float>(t / d) : 1.0f);
    // Land exactly on the ends: a float lerp at 1 need not give back `to` bit for bit.
    if (eased == 0) {
      setter_(from_);
    } else if (eased == 1) {
      setter_(to_);
    } else {
      setter_(TweenLerp(from_, to_, eased));
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T from_{};
  T to_;
  bool hasFrom_ = false;
};

}  // namespace engine

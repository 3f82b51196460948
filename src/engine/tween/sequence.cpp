/*
 * Keeps a time-ordered list of tweens and callbacks and drives it from one play head. Adopt takes
 * over each tween before Place puts it in the list, and adding an element or interval refreshes
 * the duration the base class plays. Render then moves from the last rendered time to the new one
 * and gives each child its local time through SetNestedElapsed. Callbacks run only when Render is
 * firing, so silent jumps pass over them.
 */
#include "engine/tween/sequence.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
  if (!tween) {
    spdlog::error("Sequence: cannot add an empty tween");
    return false;
  }
  if (!tween->IsActive()) {
    spdlog::error("Sequence: cannot add a killed tween; build a new one");
    return false;
  }
  if (tween->IsNested()) {
    spdlog::error("Sequence: this tween already belongs to a sequence; build another one");
    return false;
  }
  if (tween.get() == this || tween->started_) {
    spdlog::error("Sequence: add a tween before it has played, and never a sequence to itself");
    return false;
  }
  // An endless tween has an infinite full duration, which would push the end of the sequence to
  // infinity too.
  if (tween->Loops() == kInfiniteLoops) {
    spdlog::error(
        "Sequence: a tween that loops forever cannot be part of a sequence; give it a "
        "number of loops or loop the sequence");
    return false;
  }
  // From here on Advance and the public controls ignore the tween.
  tween->nested_ = true;
  tween->playing_ = false;
  return true;
}

void Sequence::Place(Element element) {
  auto at = std::upper_bound(elements_.begin(), elements_.end(), element.start,
                             [](double start, const Element& e) { return start < e.start; });
  end_ = std::max(end_, element.end);
  lastAddedAt_ = element.start;
  elements_.insert(at, std::move(element));
  SetDuration(end_);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  return Insert(end_, std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  return Insert(static_cast<float>(lastAddedAt_), std::move(tween));
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  if (!Adopt(tween)) return *this;
  // The delay is read once, here, and becomes part of the start. Inserted at 1 with a delay of 0.5
  // and two loops of 1 second, a tween runs from 1.5 to 3.5, while Join still lines up with 1.
  double start = std::max(0.0, static_cast<double>(at)) + tween->delay_;
  double end = start + tween->FullDurationExact();
  // Place records the insertion point, not the nested delay, as the anchor for Join.
  Place({start, end, std::move(tween), nullptr});
  lastAddedAt_ = std::max(0.0, static_cast<double>(at));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  lastAddedAt_ = end_;
  end_ += std::max(0.0f, seconds);
  SetDuration(end_);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  return InsertCallback(static_cast<float>(end_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  double start = std::max(0.0, static_cast<double>(at));
  Place({start, start, nullptr, std::move(callback)});
  return *this;
}

void Sequence::Render(double t, bool firing) {
  const double d = DurationExact();
  if (GetEase() != Ease::Linear && d > 0) t = d * Evaluate(GetEase(), static_cast<float>(t / d));
  const double previous = lastTime_;
  // Stored before any callback runs, so one that restarts the sequence renders from the current
  // place; the changed epoch then ends this pass.
  lastTime_ = t;
  const unsigned epoch = Epoch();
  if (t >= previous) {
    // Forward: earlier elements first, so a later tween of the same value has the last word.
    const bool fromFreshStart = atFreshStart_ && previous == 0;
    // Goes by index because a callback may add elements and move the vector's storage.
    for (size_t i = 0; i < elements_.size(); ++i) {
      Element& e = elements_[i];
      if (e.callback) {
        // Leaves out the previous time and includes the new one, so steps 0.4 to 1.0 to 1.2 fire a
        // callback at 1.0 once. One at 0 can never be later than the previous time, hence the
        // fresh-start case.
        bool crossed = (e.start > previous && e.start <= t) || (fromFreshStart && e.start == 0);
        if (firing && crossed) {
          Callback call = e.callback;  // the callback may add to this sequence
          call();
          if (epoch != Epoch()) return;
        }
        continue;
      }
      if (e.end < previous || e.start > t || !Usable(*e.tween)) continue;
      std::shared_ptr<Tween> child = e.tween;
      child->SetNestedElapsed(t - e.start, firing);
    }
  } else {
    // Backward: later elements first, so the earliest tween of a value ends up showing its start.
    for (size_t i = elements_.size(); i-- > 0;) {
      Element& e = elements_[i];
      if (e.callback) {
        if (firing && e.start >= t && e.start < previous) {
          Callback call = e.callback;
          call();
          if (epoch != Epoch()) return;
        }
        continue;
      }
      // A tween the play head never reached has taken no start value; leave it untouched.
      if (!e.tween->HasStarted() || e.start > previous || e.end < t || !Usable(*e.tween)) continue;
      std::shared_ptr<Tween> child = e.tween;
      child->SetNestedElapsed(t - e.start, firing);
    }
  }
  if (firing) {
    atFreshStart_ = false;  // whatever stood at 0 has had its turn
  } else if (t == 0) {
    // A silent jump to 0 arms the callbacks at 0 again.
    atFreshStart_ = true;
  } else if (t != previous) {
    atFreshStart_ = false;
  }
}

void Sequence::OnKilled(bool callbacks) {
  for (Element& e : elements_) {
    // Kill would refuse a nested tween, so the children are killed through KillNow.
    if (e.tween) e.tween->KillNow(callbacks);
  }
}

bool Sequence::Usable(Tween& tween) {
  if (!tween.IsActive()) return false;
  if (!tween.LinkAlive()) {
    tween.KillNow();
    return false;
  }
  return true;
}

}  // namespace engine

// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween, with its own
// loops, delay and controls. The screens build their show/hide animations and pop-ups as
// sequences, keep them paused and replay them by restarting. Its own ease is linear; each tween
// in it keeps its own ease.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() : Tween(Ease::Linear) {}

  // After everything so far.
  Sequence& Append(std::shared_ptr<Tween> tween);
  // At the same time as the last tween, interval or callback added.
  Sequence& Join(std::shared_ptr<Tween> tween);
  // At a given time from the start of the sequence.
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  // A pause of this many seconds after everything so far.
  Sequence& AppendInterval(float seconds);
  // Called when the play head passes this point, in either direction.
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 protected:
  void Render(double t, bool firing) override;
  void OnKilled(bool callbacks) override;
  // False (after killing it) for a tween that was killed or whose link has gone.
  static bool Usable(Tween& tween);

 private:
  struct Element {
    double start = 0;
    double end = 0;
    std::shared_ptr<Tween> tween;  // or else
    Callback callback;
  };

  bool Adopt(const std::shared_ptr<Tween>& tween);
  void Place(Element element);

  std::vector<Element> elements_;  // by start time, then in the order they were added
  double end_ = 0;
  double lastAddedAt_ = 0;
  double lastTime_ = 0;
  // At the start after a jump there (a fresh start, a restart, a restarting loop): callbacks
  // placed at time 0 fire on the next step forward.
  bool atFreshStart_ = true;
};

}  // namespace engine

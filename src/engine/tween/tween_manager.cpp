#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

TweenManager::~TweenManager() {
  // Whoever still holds a tween sees it killed rather than frozen forever. No callbacks: what
  // they would reach may already be gone.
  for (auto& tween : tweens_) tween->KillNow(false);
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  Add(sequence);
  return sequence;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  updating_ = true;
  // Index loop over the tweens present at the start: callbacks may add tweens (they wait for the
  // next tick) and the vector may grow under us.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->IsActive() || tween->IsNested()) continue;
    if (!tween->LinkAlive()) {
      tween->KillNow();
      continue;
    }
    tween->Advance(tween->IsUnscaled() ? unscaledDt : scaledDt);
  }
  updating_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_,
                [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  // Copy: kill callbacks may make new tweens.
  std::vector<std::shared_ptr<Tween>> all = tweens_;
  for (auto& tween : all) {
    if (!tween->IsActive() || tween->IsNested()) continue;
    tween->Kill(complete);
    tween->KillNow();
    ++killed;
  }
  if (!updating_) Sweep();
  return killed;
}

size_t TweenManager::Count() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) {
    return t->IsActive() && !t->IsNested();
  });
}

}  // namespace engine

/*
 * Advances a TweenManager on the engine's afterUpdate event and ties tweens to the life of scene
 * objects. Linking gives a tween a liveness test, which the manager asks before advancing it, and
 * files a weak pointer to it under the object's slot. The destruction event and KillTweensOf find
 * tweens through those records, and Tick drops the stale ones after the manager's pass.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/component_liveness.h"
#include "engine/core/time.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  tickSubscription_ = engine_.afterUpdate.Subscribe([this] { Tick(); });
  destroySubscription_ =
      engine_.objectDestroyed.Subscribe([this](SceneObject& o) { OnObjectDestroyed(o); });
}

TweenSystem::~TweenSystem() {
  // Both handlers capture this, so they must be gone before the members they use are.
  engine_.afterUpdate.Unsubscribe(tickSubscription_);
  engine_.objectDestroyed.Unsubscribe(destroySubscription_);
}

void TweenSystem::Link(const std::shared_ptr<Tween>& tween, SceneObject& object) {
  if (!tween) return;
  Ref<SceneObject> ref(object);
  tween->SetLink([ref] {
    SceneObject* o = ref.Get();
    return o && !o->IsDestroyRequested();
  });
  objectLinks_.push_back({object.Slot(), tween});
}

void TweenSystem::Link(const std::shared_ptr<Tween>& tween, Component& owner) {
  if (!tween) return;
  Ref<Component> ref(owner);
  tween->SetLink([ref] { return IsComponentAlive(ref); });
  // Filed under the slot of the owner's object, so KillTweensOf on that object reaches component
  // tweens too.
  objectLinks_.push_back({owner.GetObject().Slot(), tween});
}

std::shared_ptr<Sequence> TweenSystem::CreateSequence(SceneObject& target) {
  auto sequence = manager_.CreateSequence();
  Link(sequence, target);
  return sequence;
}

std::shared_ptr<Sequence> TweenSystem::CreateSequence(Component& owner) {
  auto sequence = manager_.CreateSequence();
  Link(sequence, owner);
  return sequence;
}

void TweenSystem::Tick() {
  const Time& time = engine_.GetTime();
  manager_.Update(time.DeltaTime(), time.UnscaledDeltaTime());
  std::erase_if(objectLinks_, [](const ObjectLink& link) {
    auto tween = link.tween.lock();
    return !tween || !tween->IsActive();
  });
}

void TweenSystem::OnObjectDestroyed(SceneObject& object) {
  KillTweensOf(object);
}

int TweenSystem::KillTweensOf(SceneObject& object, bool complete) {
  const SlotId slot = object.Slot();
  // Collect first: kill and completion callbacks may link new tweens.
  std::vector<std::shared_ptr<Tween>> doomed;
  for (const ObjectLink& link : objectLinks_) {
    if (link.object != slot) continue;
    if (auto tween = link.tween.lock(); tween && tween->IsActive()) doomed.push_back(tween);
  }
  int killed = 0;
  // A tween linked twice to the object is listed twice here; the activity test counts it once.
  for (auto& tween : doomed) {
    if (!tween->IsActive()) continue;  // went with a sequence killed just before
    if (complete && !tween->IsNested()) tween->Complete();
    // Still needed after Complete, which leaves an endless tween, or one with auto-kill off,
    // alive.
    tween->KillNow();
    ++killed;
  }
  return killed;
}

}  // namespace engine

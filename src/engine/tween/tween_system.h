// TweenSystem: the engine's tweens. engine.System<TweenSystem>() makes it on first use; from then
// on its TweenManager advances once per tick after Update and the routine pass, with the tick's
// scaled and unscaled deltas. A tween linked to an object (or to a component) stops touching it as
// soon as its destruction is asked for and is killed by the end-of-tick sweep, before the object
// is freed, so no tween outlives what it animates.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // The tweens of engine (made on first use).
  static TweenSystem& Of(Engine& engine) { return engine.System<TweenSystem>(); }
  TweenManager& Manager() { return manager_; }

  // Ties tween to object: it dies with it.
  void Link(const std::shared_ptr<Tween>& tween, SceneObject& object);
  // Ties tween to a component: it dies with it or with its object.
  void Link(const std::shared_ptr<Tween>& tween, Component& owner);

  // Kills every tween linked to object or to one of its components, completing them first when
  // asked (a tween inside a sequence is only stopped). Returns how many were killed.
  int KillTweensOf(SceneObject& object, bool complete = false);

  // A value tween (see TweenManager::To) linked to target: the one-line way to animate any
  // property of an object, such as a layout rectangle's anchored position or pivot.
  template <class T>
  std::shared_ptr<ValueTween<T>> To(SceneObject& target,
                                    std::type_identity_t<std::function<T()>> getter,
                                    std::type_identity_t<std::function<void(const T&)>> setter,
                                    T end, float duration) {
    auto tween = manager_.To<T>(std::move(getter), std::move(setter), std::move(end), duration);
    Link(tween, target);
    return tween;
  }
  // The same, linked to a component (a field of the component, a value it owns).
  template <class T>
  std::shared_ptr<ValueTween<T>> To(Component& owner,
                                    std::type_identity_t<std::function<T()>> getter,
                                    std::type_identity_t<std::function<void(const T&)>> setter,
                                    T end, float duration) {
    auto tween = manager_.To<T>(std::move(getter), std::move(setter), std::move(end), duration);
    Link(tween, owner);
    return tween;
  }
  // A sequence that dies with target (the tweens in it may be linked too).
  std::shared_ptr<Sequence> CreateSequence(SceneObject& target);
  std::shared_ptr<Sequence> CreateSequence(Component& owner);

 private:
  struct ObjectLink {
    SlotId object;
    std::weak_ptr<Tween> tween;
  };

  void Tick();
  void OnObjectDestroyed(SceneObject& object);

  Engine& engine_;
  TweenManager manager_;
  std::vector<ObjectLink> objectLinks_;
  SubscriptionId tickSubscription_ = 0;
  SubscriptionId destroySubscription_ = 0;
};

}  // namespace engine

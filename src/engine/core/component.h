// Component: a piece of behaviour attached to a scene object. The engine calls its hooks in this
// order:
//
//   Awake        once, when the object is first active in the hierarchy (at creation if it is
//                created active, else at its first activation); also for a disabled component
//   OnEnable     each time the component becomes enabled on an active object (after Awake)
//   Start        once, before the component's first FixedUpdate/Update/LateUpdate
//   FixedUpdate  every physics step (0.02 s of game time; none while the time scale is 0)
//   Update       every tick (1/60 s)
//   LateUpdate   every tick, after every Update and the routine pass
//   OnDisable    when it is disabled, its object deactivated, or before OnDestroy
//   OnDestroy    once, in the end-of-tick sweep, if Awake ran
//
// plus contact hooks after each physics step and OnAppPause. Only enabled components on active
// objects get the per-step and contact hooks. Once Destroy is asked for (of the component or its
// object) no hook but OnDisable/OnDestroy reaches it, and no event bound to it is raised on it.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;
class Time;
class Transform;

class Component : public Handled {
 public:
  ~Component() override;

  SceneObject& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  const Time& GetTime() const;

  bool Enabled() const { return enabled_; }
  // Disabling calls OnDisable at once if the component was live; enabling calls OnEnable.
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and not being destroyed.
  bool IsActiveAndEnabled() const { return enabledNotified_; }
  // True from the Destroy request (of it or its object) on.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Runs routine at once to its first wait. Refused (logged, returns 0) while the object is
  // inactive.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  Ref<Component> SelfRef() { return Ref<Component>(this); }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts with a solid collider of another object, after the physics step.
  virtual void OnCollisionBegin(Collider& other) {}
  virtual void OnCollisionEnd(Collider& other) {}
  // Overlaps where either collider is a trigger.
  virtual void OnTriggerBegin(Collider& other) {}
  virtual void OnTriggerEnd(Collider& other) {}
  // The app went to the background (true) or came back (false).
  virtual void OnAppPause(bool paused) {}
  // For engine base classes that keep a registry of their live components: the component became
  // live (just before OnEnable) or stopped being live (just after OnDisable).
  virtual void OnLiveChanged(bool live) {}

 private:
  friend class Engine;
  friend class SceneObject;
  friend class ContactDispatch;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool destroyRequested_ = false;
  bool destroyHookCalled_ = false;
  bool freeing_ = false;
};

}  // namespace engine

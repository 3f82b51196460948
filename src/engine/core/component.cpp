/*
 * Connects a component to its object and engine. Changes of the enabled flag go to the engine,
 * which decides which hooks to call, and routines live in the engine's own store with the
 * component as owner.
 */
#include "engine/core/component.h"

#include <spdlog/spdlog.h>

#include "engine/core/component_liveness.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine {

bool IsComponentAlive(const Ref<Component>& component) {
  const Component* c = component.Get();
  // Both tests count: a component asked to be destroyed still resolves until the sweep frees it.
  return c && !c->IsDestroyRequested();
}

SlotId SlotOf(const Component& component) {
  return component.Slot();
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}

Engine& Component::GetEngine() const {
  return object_->GetEngine();
}

const Time& Component::GetTime() const {
  return object_->GetEngine().GetTime();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the engine is called, because ReconcileComponent reads this flag to decide between
  // OnEnable and OnDisable.
  enabled_ = enabled;
  GetEngine().ReconcileComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  // Looks at the object, not at the enabled flag, so a disabled component on an active object may
  // start routines.
  if (!object_->ActiveInHierarchy() || destroyRequested_) {
    spdlog::warn(
        "A routine of object '{}' was not started: the object is {}; start it once the "
        "object is active",
        object_->Name(), destroyRequested_ ? "being destroyed" : "inactive");
    return 0;
  }
  return GetEngine().routines_.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  GetEngine().routines_.Stop(id);
}

void Component::StopAllRoutines() {
  GetEngine().routines_.StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return GetEngine().routines_.IsRunning(id);
}

}  // namespace engine

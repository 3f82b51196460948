#include "mountain/kill_area.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace handhold {

void KillArea::OnCollisionBegin(engine::Collider& other) {
  Remove(other);
}

void KillArea::OnTriggerBegin(engine::Collider& other) {
  Remove(other);
}

void KillArea::Remove(engine::Collider& other) {
  // Difficult terrain is told first (DifficultTerrain::Despawned) once the terrain spawner
  // exists, so a piece the climber falls back to can be rebuilt.
  GetEngine().Destroy(other.GetObject());
}

}  // namespace handhold

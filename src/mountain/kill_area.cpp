#include "mountain/kill_area.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "mountain/difficult_terrain.h"

namespace handhold {

void KillArea::OnCollisionBegin(engine::Collider& other) {
  Remove(other);
}

void KillArea::OnTriggerBegin(engine::Collider& other) {
  Remove(other);
}

void KillArea::Remove(engine::Collider& other) {
  // Difficult terrain is told first, so a piece the climber falls back to can be rebuilt.
  if (DifficultTerrain* terrain = other.GetObject().GetComponent<DifficultTerrain>()) {
    terrain->Despawned();
  }
  GetEngine().Destroy(other.GetObject());
}

}  // namespace handhold

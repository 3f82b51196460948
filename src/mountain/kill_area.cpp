#include "mountain/kill_area.h"

#include "climber/player_character.h"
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
  if (other.GetObject().GetComponentInParent<PlayerCharacter>() != nullptr) return;
  // Difficult terrain is told first, so a piece the climber falls back to can be rebuilt.
  if (DifficultTerrain* terrain = other.GetObject().GetComponent<DifficultTerrain>()) {
    terrain->Despawned();
  }
  GetEngine().Destroy(other.GetObject());
}

}  // namespace handhold

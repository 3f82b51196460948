/*
 * Tells the climber it hit the ground when the touching collider's own object carries a Body with
 * a live character, and ignores other contacts.
 */
#include "mountain/floor.h"

#include <spdlog/spdlog.h>

#include "climber/body.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace handhold {

void Floor::OnTriggerBegin(engine::Collider& other) {
  spdlog::debug("trigg");
  const Body* body = other.GetObject().GetComponent<Body>();
  if (body == nullptr) return;
  if (PlayerCharacter* player = body->playerCharacter.Get()) player->HitGround();
}

}  // namespace handhold

// Body: the collision component of the climber's body. It hands every contact with something that
// reacts to the climber to that thing, and stops colliding during a fling (outside the tutorial),
// so the climber passes through hazards and pickups on the way up.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace handhold {

class PlayerCharacter;

class Body : public engine::Component {
 public:
  engine::Ref<PlayerCharacter> playerCharacter;  // found among the body's parents
  engine::Ref<engine::Collider> bodyCollider;    // assigned when the climber is built

  void Fling();
  void StopFling();

 protected:
  void Awake() override;
  void OnCollisionBegin(engine::Collider& other) override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  void Touched(engine::Collider& other);
};

// Calls Collided(player) on the first ICollideWithPlayer of the collider's object, if any.
void NotifyCollidedWithPlayer(engine::Collider& other, PlayerCharacter* player);

}  // namespace handhold

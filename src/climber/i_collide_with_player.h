// ICollideWithPlayer: what every object on the mountain that reacts to the climber implements
// (hazards, pickups, terrain). The climber's body and its gripping hands find it on whatever their
// colliders touch and call Collided. Implement it next to engine::Component:
//
//   class Rock : public engine::Component, public ICollideWithPlayer { ... };
#pragma once

namespace handhold {

class PlayerCharacter;

class ICollideWithPlayer {
 public:
  virtual ~ICollideWithPlayer() = default;
  virtual void Collided(PlayerCharacter& player) = 0;
};

}  // namespace handhold

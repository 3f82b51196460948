// TriggerOverlapScan: Box2D only makes contacts where one body is dynamic, but a trigger carried
// by a moving kinematic body (a kill area following the camera, the climber's body) must still see
// the static or kinematic shapes it passes. After each step this scan tests the shapes of every
// kinematic body against the non-dynamic shapes around them and reports begins and ends of the
// overlaps that involve a trigger, in a fixed order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/contact_event.h"

class b2Body;
class b2World;

namespace engine {

class TriggerOverlapScan {
 public:
  // kinematicBodies in creation order; appends events to out.
  void Run(b2World& world, const std::vector<b2Body*>& kinematicBodies,
           std::vector<ContactEvent>& out);

 private:
  using Pair = std::pair<uint64_t, uint64_t>;  // collider slots, lower first
  std::vector<Pair> previous_;
};

}  // namespace engine

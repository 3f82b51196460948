// LoopingPath: moves its object round a closed loop through a list of waypoints at a steady speed,
// on a smooth curve (Catmull-Rom through every point), on the game's scaled time. The showcase's
// follow target rides it so the camera has somewhere to go.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace handhold {

class LoopingPath : public engine::Component {
 public:
  std::vector<engine::Vec2> waypoints;  // world positions, visited in order, then back to the first
  float speed = 2;                      // world units per second, along the straight legs

  // The point on the loop after `seconds` of travel from the first waypoint.
  engine::Vec2 PointAt(float seconds) const;
  // Seconds of travel so far.
  float Travelled() const { return travelled; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveTo(float seconds);
  float travelled = 0;
};

}  // namespace handhold

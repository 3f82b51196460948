// The falling-rocks scene (`handhold --scene demo`): rocks tumble down a rock face onto ledges and
// are put back at the top when they fall out of view. It proves the loop end to end with no game
// code: fixed ticks, physics steps, contacts, sprites from our SVG art and the camera.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Scene;
}

namespace handhold {

inline constexpr const char* kFallingRocksSceneName = "demo";

// Puts its rock back above the view once it has fallen below it, so the scene runs for ever.
class RockRecycler : public engine::Component {
 public:
  float bottom = -9;  // world y below which the rock is recycled
  float top = 9;      // world y it comes back at
  int recycled = 0;

 protected:
  void FixedUpdate() override;
};

void BuildFallingRocksScene(engine::Scene& scene);

}  // namespace handhold

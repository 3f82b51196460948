// The showcase's world: a rock face of two background pieces, patches of tiled terrain, turning
// rocks, spinning coins, birds flapping across, a spark fountain, and the climber's pieces riding
// a loop up and down the face (the camera's follow target).
#pragma once

namespace engine {
class ParticleSystem;
class Scene;
class SceneObject;
}  // namespace engine

namespace handhold {

struct ShowcaseWorld {
  engine::SceneObject* climber = nullptr;
  engine::ParticleSystem* fountain = nullptr;
};

// Builds the world into the scene, with pictures rasterised for the art service's current pixels
// per world unit.
ShowcaseWorld BuildShowcaseWorld(engine::Scene& scene);

}  // namespace handhold

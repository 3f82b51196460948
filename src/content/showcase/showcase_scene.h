// The engine showcase (`handhold --scene showcase`): one scene that puts the engine's pieces on
// screen together. Sprites (the rock face, rocks, coins, birds flapping across, the climber),
// tiled terrain, a spark fountain, a follow target travelling a loop up and down the face with a
// virtual camera damping after it and shaking every few seconds, and an interface panel with a
// button that counts clicks, a slider that sets the fountain's rate and a toggle that stills the
// shake. bench_showcase measures what a frame of it costs to draw.
#pragma once

namespace engine {
class Scene;
}

namespace handhold {

inline constexpr const char* kShowcaseSceneName = "showcase";

void BuildShowcaseScene(engine::Scene& scene);

}  // namespace handhold

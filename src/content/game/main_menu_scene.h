// The menu scene "MainMenuScene": the foot of the mountain under the game camera, the title
// music, and the interface root whose first screen the menu controller picks.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace handhold {

void RegisterMainMenuContent(engine::Engine& engine);
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace handhold

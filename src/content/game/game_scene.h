// The game scene "GameScene": one run at a time on the mountain face. It holds the climber at its
// start position, the input, the rock face, the floor, the kill areas and the spawner anchor that
// ride with the view, the game camera with its shake and the screen flash, the music, and the run
// controller wired to all of it.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace handhold {

// Registers the scene "GameScene" (and what it builds from) with the engine.
void RegisterGameContent(engine::Engine& engine);

void BuildGameScene(engine::Scene& scene);

}  // namespace handhold

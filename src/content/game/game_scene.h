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

// Pieces the menu scene shares with the run, so both look and sound like one game: the grassy
// ground at the foot of the face, and the music player with every track.
void AddGround(engine::Scene& scene);
void AddGameMusic(engine::Scene& scene);

}  // namespace handhold

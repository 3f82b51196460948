// The stored template "MainGameInstance": the root object the app builds once at start-up and
// keeps across scenes, carrying Main, the pause counter, the loading cover and the sound-effect
// manager with the interface sounds.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterMainGameInstance(engine::Engine& engine);

}  // namespace handhold

// The game scene's managed screens as authored: the game-over screen, the timed climb's
// completion screen and the pause menu, registered under their widget types' template names so
// the widget manager finds them.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterEndScreens(engine::Engine& engine);

}  // namespace handhold

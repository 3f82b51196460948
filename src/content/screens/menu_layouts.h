// The menu scene's screens: the title menu with its welcome pop-up and reconnect button, the
// options, the credits, the name chooser and the leaderboard, each registered under its type.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterMenuScreens(engine::Engine& engine);

}  // namespace handhold

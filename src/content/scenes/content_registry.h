// The game's content as the app sees it: every scene and template registered with the engine, and
// the start of the first scene the command line (or the game's default) asks for.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace handhold {

struct LaunchOptions {
  std::optional<std::string> scene;  // --scene; the game's first scene otherwise
  std::optional<std::string> mode;   // --mode: "Infinite", "FixedHeight" or "Tutorial"
};

// Makes what the game's scenes share and that needs no engine (the synthesised sound bank), so the
// app can have it made on another thread while the window and its renderer open. Thread-safe;
// scenes that find it not yet made make it themselves.
void WarmUpContent();

// Registers every scene and template.
void RegisterContent(engine::Engine& engine);

// Registers the content and requests the first scene. False, with the reason in error, when the
// scene asked for does not exist.
bool StartContent(engine::Engine& engine, const LaunchOptions& options, std::string* error);

}  // namespace handhold

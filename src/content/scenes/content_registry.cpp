#include "content/scenes/content_registry.h"

#include <fmt/format.h>

#include "content/scenes/falling_rocks_scene.h"
#include "content/scenes/hello_scene.h"
#include "engine/core/engine.h"

namespace handhold {

namespace {
// Until the menus exist the game opens on the smallest scene that shows the loop running.
constexpr const char* kFirstScene = kFallingRocksSceneName;
}  // namespace

void RegisterContent(engine::Engine& engine) {
  engine.Scenes().Register(kHelloSceneName, BuildHelloScene);
  engine.Scenes().Register(kFallingRocksSceneName, BuildFallingRocksScene);
}

bool StartContent(engine::Engine& engine, const LaunchOptions& options, std::string* error) {
  RegisterContent(engine);
  const std::string scene = options.scene.value_or(kFirstScene);
  if (!engine.Scenes().Has(scene)) {
    *error = fmt::format("there is no scene \"{}\"; try --scene {}", scene, kFirstScene);
    return false;
  }
  engine.LoadScene(scene);
  return true;
}

}  // namespace handhold

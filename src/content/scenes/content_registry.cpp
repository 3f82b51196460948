#include "content/scenes/content_registry.h"

#include <fmt/format.h>

#include "content/game/game_scene.h"
#include "content/game/game_sounds.h"
#include "content/game/ground_art.h"
#include "content/game/main_game_instance.h"
#include "content/game/main_menu_scene.h"
#include "content/scenes/course_scene.h"
#include "content/scenes/falling_rocks_scene.h"
#include "content/scenes/hello_scene.h"
#include "content/screens/screen_gallery.h"
#include "content/showcase/showcase_scene.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/services/art_service.h"
#include "mountain/gust_art.h"

namespace handhold {

namespace {
// The game opens on the title menu; --scene GameScene starts a run at once.
constexpr const char* kFirstScene = Main::kMainMenuScene;

// The mode a --mode name stands for (the command line has checked the spelling).
GameMode ModeNamed(const std::string& name) {
  for (GameMode mode : {GameMode::Infinite, GameMode::FixedHeight, GameMode::Tutorial}) {
    if (name == GameModeName(mode)) return mode;
  }
  return GameMode::Infinite;
}
}  // namespace

void WarmUpContent() {
  GameSounds();
}

void RegisterContent(engine::Engine& engine) {
  RegisterMainGameInstance(engine);
  RegisterGameContent(engine);
  RegisterMainMenuContent(engine);
  engine.Scenes().Register(kHelloSceneName, BuildHelloScene);
  engine.Scenes().Register(kFallingRocksSceneName, BuildFallingRocksScene);
  engine.Scenes().Register(kShowcaseSceneName, BuildShowcaseScene);
  RegisterScreenGallery(engine);
  engine.Scenes().Register(kCourseSceneName, BuildCourseScene);
}

bool StartContent(engine::Engine& engine, const LaunchOptions& options, std::string* error) {
  RegisterContent(engine);
  // The pictures the game's code writes join the library before the first scene: the browser
  // decodes pictures in the background and could not draw one added and wanted in the same tick.
  auto& art = engine::ArtService::Of(engine).Library();
  AddGroundArt(art);
  AddGustArt(art);
  const std::string scene = options.scene.value_or(kFirstScene);
  if (!engine.Scenes().Has(scene)) {
    *error = fmt::format("there is no scene \"{}\"; try --scene {}", scene, kFirstScene);
    return false;
  }
  Main* main = Main::LoadMain(engine);
  if (main != nullptr && options.mode) main->currentGameMode = ModeNamed(*options.mode);
  engine.LoadScene(scene);
  return true;
}

}  // namespace handhold

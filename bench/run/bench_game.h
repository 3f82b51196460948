// BenchGame: the game from SDL up to a started game scene, headless at 1080 x 1920, as the app
// starts it, for the run benchmarks. Each data directory is a temporary folder of this process.
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/content_registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"

namespace handhold {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

inline std::filesystem::path BenchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("handhold-run-bench-" + std::to_string(::getpid())) / name;
}

struct Game {
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Engine> engine;

  // A timed climb's summit is set before the scene is entered, as the mode menu does.
  explicit Game(const std::filesystem::path& dataDir, const std::string& mode = "FixedHeight",
                float summit = 100, engine::TimePoint now = {}, bool draws = true) {
    GameManager::mountainHeight = summit;
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    // Like the app, a run that never draws has no renderer.
    if (draws) {
      renderer = engine::Renderer::Create({.width = kWidth, .height = kHeight, .headless = true});
    }
    engine = std::make_unique<engine::Engine>();
    auto& services = engine->System<engine::PlatformServices>();
    services.headless = true;
    services.developerAids = true;  // the benchmarks drive the climber with the debug keys
    services.clock = std::make_shared<engine::ManualClock>(now);
    services.dataDirectory = engine::DataDirectory(dataDir);
    services.dataDirectory->Ensure();
    engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
    engine->System<engine::RenderSystem>().SetTargetSize(kWidth, kHeight);
    engine::ArtService::Of(*engine).Load(engine::ArtService::ContentDirectory() / "art",
                                         dataDir / "cache" / "art");
    engine->System<engine::Input>().SetScreenSize(kWidth, kHeight);
    std::string error;
    StartContent(*engine, {.scene = "GameScene", .mode = mode}, &error);
  }
  ~Game() {
    engine.reset();
    renderer.reset();
    SDL_Quit();
  }
  void Play(const std::string& scriptText) {
    engine::InputScriptParse script = engine::ParseInputScript(scriptText);
    engine->System<engine::Input>().PlayScript(std::move(script.script));
  }
  int64_t Ticks() const { return static_cast<int64_t>(engine->GetTime().TickCount()); }
  void Frame() {
    engine->Tick();
    engine->System<engine::RenderSystem>().Render(*renderer);
  }
};

}  // namespace handhold

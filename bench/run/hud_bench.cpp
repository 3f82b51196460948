// The in-run HUD's cost, on a climb under way at 1080 x 1920 with two powerup badges counting
// down and the readouts changing every tick:
//
//   HudDraw            the HUD canvas laid out and turned into draw commands (its readouts
//                      change every tick, so their text is drawn again), before any present.
//   TickWithHud        one tick of the run, the HUD's update included.
//   TickWithoutHud     the same tick with the HUD switched off: the difference is the HUD's
//                      share of the tick.
//
// Run headless: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_run --benchmark_filter=Hud
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_game.h"
#include "engine/render/draw_list.h"
#include "engine/render/orthographic_camera.h"
#include "engine/ui/canvas.h"
#include "mountain/game_manager.h"
#include "screens/main_game_ui.h"

namespace handhold {
namespace {

constexpr float kLongPowerup = 100000;

// An endless climb rising all the time (the developer's up key held, so the height readout
// changes every tick), invulnerable so it never ends, with a second powerup beside it and their
// pop-up over.
MainGameUI& StartClimbWithBadges(Game& game) {
  game.Play("1 key down Up\n");
  for (int i = 0; i < 600; ++i) game.engine->Tick();
  GameManager* gm = game.engine->FindComponent<GameManager>();
  gm->ActivatePowerup(PowerupType::Invulnerability, kLongPowerup);
  gm->ActivatePowerup(PowerupType::CoinBoost, kLongPowerup);
  for (int i = 0; i < 90; ++i) game.engine->Tick();
  return *game.engine->FindComponent<MainGameUI>();
}

void HudDraw(benchmark::State& state) {
  const auto dir = BenchDir("hud");
  Game game(dir, "Infinite");
  MainGameUI& hud = StartClimbWithBadges(game);
  engine::Canvas* canvas = hud.GetObject().GetComponent<engine::Canvas>();
  engine::DrawList list;
  const engine::OrthographicCamera camera;
  size_t commands = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.engine->Tick();
    state.ResumeTiming();
    list.Reset(kWidth, kHeight);
    canvas->Draw(camera, list);
    commands = list.Commands().size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["badges"] = hud.BadgeCount();
  const GameManager* gm = game.engine->FindComponent<GameManager>();
  state.counters["runOn"] = gm != nullptr && gm->gameActive ? 1 : 0;
  state.counters["timeScale"] = game.engine->GetTime().TimeScale();
  std::filesystem::remove_all(dir);
}
BENCHMARK(HudDraw)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state, bool withHud) {
  const auto dir = BenchDir(withHud ? "tick-hud" : "tick-nohud");
  Game game(dir, "Infinite");
  MainGameUI& hud = StartClimbWithBadges(game);
  if (!withHud) hud.GetObject().SetActive(false);
  for (auto _ : state) game.engine->Tick();
  const GameManager* gm = game.engine->FindComponent<GameManager>();
  state.counters["runOn"] = gm != nullptr && gm->gameActive ? 1 : 0;
  std::filesystem::remove_all(dir);
}
void TickWithHud(benchmark::State& state) {
  Tick(state, true);
}
void TickWithoutHud(benchmark::State& state) {
  Tick(state, false);
}
BENCHMARK(TickWithHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickWithoutHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace handhold

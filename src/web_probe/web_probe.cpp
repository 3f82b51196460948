// web_probe: the engine in a browser tab with nothing of the game: one scene whose component moves
// a square across the canvas, ticked at 1/60 s from the browser's animation frames. It logs
// "web probe: first frame" once the first frame is on the canvas, so a headless browser can time
// the start.
#include <SDL.h>
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace {

class Swinger : public engine::Component {
 public:
  float x = 0;

 protected:
  void Update() override {
    x = 0.5f + 0.4f * static_cast<float>(std::sin(GetTime().TimeSinceStart() * 2.0));
  }
};

struct Probe {
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Engine> engine;
  engine::DrawList list;
  double last = 0;
  bool firstFrameLogged = false;
};

void Frame(void* arg) {
  auto& probe = *static_cast<Probe*>(arg);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  const double now = emscripten_get_now() / 1000.0;
  probe.engine->AdvanceRealTime(now - probe.last);
  probe.last = now;
  float x = 0.5f;
  if (auto* swinger = probe.engine->FindComponent<Swinger>()) x = swinger->x;
  engine::Renderer& r = *probe.renderer;
  probe.list.Reset(r.Width(), r.Height());
  r.BeginFrame(probe.list, engine::Color{0.36f, 0.62f, 0.86f, 1});
  const float side = static_cast<float>(r.Width()) * 0.2f;
  probe.list.AddRect({}, SDL_FRect{x * r.Width() - side / 2, r.Height() * 0.5f, side, side},
                     engine::Color{0.95f, 0.55f, 0.2f, 1});
  r.Draw(probe.list);
  r.Present();
  if (!probe.firstFrameLogged) {
    probe.firstFrameLogged = true;
    spdlog::info("web probe: first frame");
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    spdlog::error("web probe: SDL could not start: {}", SDL_GetError());
    return 1;
  }
  static Probe probe;
  engine::RendererOptions options;
  options.width = 390;
  options.height = 844;
  probe.renderer = engine::Renderer::Create(options);
  if (!probe.renderer) return 1;
  probe.engine = std::make_unique<engine::Engine>();
  probe.engine->Scenes().Register(
      "probe", [](engine::Scene& scene) { scene.CreateObject("Swinger").AddComponent<Swinger>(); });
  probe.engine->LoadScene("probe");
  probe.last = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop_arg(Frame, &probe, 0, false);
  return 0;
}

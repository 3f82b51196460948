// Cost of drawing a frame of the climb as the game will: the game's own pictures (rasterised for
// the target's resolution) on scene objects, drawn by the render pass through the main camera.
// Two background pieces scrolling past each other, two patches of tiled terrain, rocks, coins,
// herbs, birds and a powerup, the climber with face, eyes, mouth, hat and hands, a sparkle effect,
// and a heads-up display of bars, icons and three text labels, one of them changing every tenth
// of a second. Objects above and below the view (the spawners keep some there) are culled.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/render/bench_target.h"
#include "engine/art/art_library.h"
#include "engine/art/art_textures.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_quad.h"
#include "engine/text/font_library.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_textures.h"

namespace engine::bench {
namespace {

// Stands in for the interface toolkit: bars, icons and labels in pixels on the interface layer.
class HudStandIn : public Renderable {
 public:
  struct Piece {
    TextureHandle texture;
    SDL_FRect rect;  // bottom-left origin pixels
    Color tint = Color::White();
  };
  std::vector<Piece> pieces;
  TextTextures* text = nullptr;
  std::vector<std::string> labels;
  std::vector<SDL_FPoint> labelAt;
  TextStyle style;

  void Draw(const OrthographicCamera&, DrawList& list) override {
    int order = 0;
    for (const Piece& p : pieces) {
      list.AddQuad({kUiSortingLayer, order++, 0}, p.texture, ScreenQuad::FromRect(p.rect), {},
                   p.tint);
    }
    const TextureStore& store = GetEngine().System<RenderSystem>().GetRenderer()->Textures();
    for (size_t i = 0; i < labels.size(); ++i) {
      const TextureHandle t = text->Get(labels[i], style);
      const TextureInfo* info = store.Get(t);
      if (!info) continue;
      list.AddQuad(
          {kUiSortingLayer, order++, 0}, t,
          ScreenQuad::FromRect({labelAt[i].x, labelAt[i].y, static_cast<float>(info->width),
                                static_cast<float>(info->height)}));
    }
  }
};

struct Placed {
  const char* name;
  float width, height;  // world units, as the art manifest gives them
};

void BM_GameFrame(benchmark::State& state) {
  auto renderer = OpenTarget(state);
  if (!renderer) return;
  const int w = renderer->Width();
  const int h = renderer->Height();
  const float ppu = h / 16.0f;  // the 9 x 16 play area fills a 9:16 target

  ArtLibrary library;  // memory only: the benchmark must not depend on a warm disk cache
  library.AddSvgDirectory(std::string(HANDHOLD_SOURCE_DIR) + "/src/content/art");
  ArtTextures art(library, renderer->Textures());
  auto picture = [&](const char* name, float width, float height) {
    return art.Get(name, ArtSize{static_cast<int>(std::lround(width * ppu)),
                                 static_cast<int>(std::lround(height * ppu)), Fit::Stretch});
  };
  FontLibrary fonts;
  TextRenderer textRenderer(fonts);
  TextTextures text(textRenderer, renderer->Textures());

  Engine engine;
  engine.System<RenderSystem>().SetRenderer(renderer.get());
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 8;

  auto sprite = [&](const char* name, float width, float height, Vec3 at, int layer,
                    Color tint = Color::White()) -> SpriteRenderer& {
    SpriteRenderer& s = engine.CreateObject(name).AddComponent<SpriteRenderer>();
    s.GetTransform().SetPosition(at);
    s.sprite = picture(name, width, height);
    s.size = {width, height};
    s.sortingLayer = layer;
    s.color = tint;
    return s;
  };
  // Back to front as the art direction orders them. The background pieces are drawn as the game
  // draws them: at half the screen's density, sampled nearest, one of them turned half round.
  for (const auto& [name, y, turned] :
       {std::tuple{"backgrounds/background_dirt_1", 8.0f, false},
        std::tuple{"backgrounds/background_dirt_to_ice_1", 24.0f, true}}) {
    SpriteRenderer& piece = sprite(name, 9, 16, {0, y, 10}, 0);
    piece.sprite =
        art.Get(name, ArtSize{static_cast<int>(std::lround(9 * ppu / 2)),
                              static_cast<int>(std::lround(16 * ppu / 2)), Fit::Stretch});
    renderer->Textures().SetScaleMode(piece.sprite, SDL_ScaleModeNearest);
    piece.flipX = piece.flipY = turned;
  }
  for (float x : {-3.5f, 3.5f}) {
    TiledQuad& terrain = engine.CreateObject("Jagged").AddComponent<TiledQuad>();
    terrain.GetTransform().SetPosition({x, 14, 0});
    terrain.texture = picture("terrain/terrain_jagged", 2, 1.7f);
    terrain.size = {2, 5.1f};
    terrain.tiling = {1, 3};
    terrain.sortingLayer = 2;
  }
  const Placed hazards[] = {{"hazards/rock_1", 1.1f, 1.1f},
                            {"hazards/rock_2", 1.3f, 1.3f},
                            {"hazards/rock_3", 1.2f, 1.2f}};
  std::vector<SpriteRenderer*> moving;
  for (int i = 0; i < 24; ++i) {  // a third of them in view, the rest queued above and below
    const Placed& p = hazards[i % 3];
    const float y = i < 8 ? 9 + i * 1.6f : (i % 2 ? 40 + i : -20 - i);
    moving.push_back(&sprite(p.name, p.width, p.height, {-3.0f + (i % 3) * 3, y, 0}, 4));
  }
  for (int i = 0; i < 10; ++i) {
    sprite("pickups/coin_1", 0.6f, 0.6f, {-3.0f + (i % 3) * 3, 8.5f + i * 1.3f, 0}, 4);
  }
  for (int i = 0; i < 3; ++i) {
    sprite("pickups/herb_stamina", 0.8f, 0.8f, {-2.0f + i * 2, 12, 0}, 4,
           {1, 235 / 255.0f, 0.02f, 1});
  }
  SpriteRenderer& bird = sprite("hazards/bird_1", 1.2f, 0.9f, {2, 19, 0}, 4);
  bird.flipX = true;
  sprite("hazards/bird_2", 1.2f, 0.9f, {-2, 20, 0}, 4);
  for (const char* ring : {"pickups/powerup_ring_outer", "pickups/powerup_ring_inner",
                           "pickups/powerup_ring_innermost"}) {
    sprite(ring, 0.9f, 0.9f, {0, 21, 0}, 4, {0.2f, 0.8f, 1, 1});
  }
  const Color skin{1, 0.8f, 0.6f, 1};
  sprite("climber/climber_body", 1.6f, 1.32f, {0, 14, 0}, 5);
  sprite("climber/climber_face", 1.4f, 1.3f, {0, 15.05f, 0}, 5, skin).sortingOrder = 1;
  sprite("climber/climber_eye_left", 0.42f, 0.42f, {0.25f, 15.13f, 0}, 5).sortingOrder = 2;
  sprite("climber/climber_eye_right", 0.42f, 0.42f, {-0.25f, 15.13f, 0}, 5).sortingOrder = 2;
  sprite("climber/climber_mouth_happy", 0.6f, 0.4f, {0, 14.73f, 0}, 5).sortingOrder = 2;
  sprite("climber/body_accessory_hat1", 1.48f, 0.9f, {0, 15.72f, 0}, 5).sortingOrder = 3;
  SpriteRenderer& right =
      sprite("climber/hand_classic_clasped", 0.7f, 0.7f, {-1.4f, 16, 0}, 6, skin);
  right.GetTransform().SetRotation(12);
  SpriteRenderer& left = sprite("climber/hand_classic_open", 0.7f, 0.7f, {1.4f, 15.2f, 0}, 6, skin);
  left.flipX = true;
  ParticleSystem& sparkle = engine.CreateObject("Sparkle").AddComponent<ParticleSystem>();
  sparkle.GetTransform().SetPosition({0, 21, 0});
  sparkle.texture = picture("effects/sparkle", 0.3f, 0.3f);
  sparkle.settings.startSize = sparkle.settings.endSize = 0.3f;
  sparkle.settings.startColor = {1, 0.84f, 0.12f, 1};
  sparkle.settings.emissionRate = 60;
  sparkle.settings.looping = true;
  sparkle.settings.lifetimeMin = sparkle.settings.lifetimeMax = 1;
  sparkle.settings.velocityMin = {-2, -2};
  sparkle.settings.velocityMax = {2, 2};
  sparkle.sortingLayer = 7;
  sparkle.Play();

  HudStandIn& hud = engine.CreateObject("HUD").AddComponent<HudStandIn>();
  const float s = w / 1080.0f;  // the interface is laid out at 1080 x 1920
  const TextureHandle frame = art.Get(
      "ui/bar_frame", ArtSize{static_cast<int>(420 * s), static_cast<int>(60 * s), Fit::Stretch});
  const TextureHandle fill =
      art.Get("ui/bar_fill_health",
              ArtSize{static_cast<int>(400 * s), static_cast<int>(44 * s), Fit::Stretch});
  for (int i = 0; i < 3; ++i) {
    const float y = h - (120 + i * 80) * s;
    hud.pieces.push_back({frame, {40 * s, y, 420 * s, 60 * s}});
    hud.pieces.push_back({fill, {50 * s, y + 8 * s, (400 - i * 90) * s, 44 * s}});
  }
  const TextureHandle coinIcon = art.Get(
      "ui/icon_coin", ArtSize{static_cast<int>(80 * s), static_cast<int>(80 * s), Fit::Inside});
  hud.pieces.push_back({coinIcon, {760 * s, h - 140 * s, 80 * s, 80 * s}});
  hud.text = &text;
  hud.style.size = static_cast<int>(56 * s);
  hud.style.weight = FontWeight::Bold;
  hud.style.outline = static_cast<int>(4 * s);
  hud.labels = {"123 m", "45", "0.0 s"};
  hud.labelAt = {{40 * s, h - 400 * s}, {860 * s, h - 130 * s}, {700 * s, h - 260 * s}};

  RenderSystem& render = engine.System<RenderSystem>();
  RenderStats stats;
  int frameNumber = 0;
  for (auto _ : state) {
    ++frameNumber;
    // The view climbs through the join of the two background pieces and back.
    const float y = 16 + 4 * std::sin(frameNumber * 0.01f);
    cameraObject.GetTransform().SetPosition({0, y, -10});
    for (size_t i = 0; i < 8; ++i) {
      moving[i]->GetTransform().SetRotation(frameNumber * 2.0f + i * 40);
    }
    if (frameNumber % 6 == 0)
      hud.labels[2] = std::to_string(frameNumber / 6 / 10.0).substr(0, 4) + " s";
    engine.Tick();
    stats = render.Render(*renderer);
    renderer->Present();
    SDL_PumpEvents();
  }
  state.counters["commands"] = static_cast<double>(stats.commands);
  state.counters["batches"] = static_cast<double>(stats.batches);
  // HANDHOLD_BENCH_SCREENSHOT=DIR writes the last frame of each run there, to look at.
  if (const char* dir = SDL_getenv("HANDHOLD_BENCH_SCREENSHOT")) {
    render.Render(*renderer);
    renderer->SaveScreenshot(std::string(dir) + "/game_frame_" + std::to_string(state.range(0)) +
                             "_" + std::to_string(w) + ".png");
  }
}
BENCHMARK(BM_GameFrame)->Apply(Targets);

}  // namespace
}  // namespace engine::bench

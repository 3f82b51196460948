// Cost of drawing a heavy synthetic frame: a full-screen opaque background, three full-width
// translucent layers half the screen tall, 40 sprites with transparency (a quarter turned, a fifth
// mirrored) and 60 tinted particles, plus 200 objects above and below the view that culling must
// skip; and the same picture drawn the plain way, one SDL call per piece, as the yardstick.
// Run under Xvfb for the windowed renderers:
//   xvfb-run -a -s "-screen 0 1920x2160x24" build/release/bench/render/bench_render
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "bench/render/bench_target.h"
#include "engine/render/renderer.h"
#include "engine/render/world_quad.h"

namespace engine::bench {
namespace {

Image Gradient(int w, int h, std::uint8_t alpha) {
  Image image = Image::Blank(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(60 + 100 * y / h);
      p[1] = static_cast<std::uint8_t>(120 + 80 * y / h);
      p[2] = static_cast<std::uint8_t>(200 + (x % 50));
      p[3] = alpha;
    }
  }
  return image;
}

Image Disc(int size) {
  Image image = Image::Blank(size, size);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = 176;
      p[1] = 122;
      p[2] = 79;
      p[3] = d < r - 1 ? 255 : (d < r ? 128 : 0);
    }
  }
  return image;
}

struct Scene {
  TextureHandle background, layer, sprite, particle;
};

Scene Upload(Renderer& renderer) {
  const int w = renderer.Width();
  const int h = renderer.Height();
  TextureStore& store = renderer.Textures();
  // Art is rasterised at the resolution the screen needs, so full-width pieces are drawn 1:1.
  return {store.Create(Gradient(w, h, 255)), store.Create(Gradient(w, h / 2, 160)),
          store.Create(Disc(h / 12)), store.Create(Disc(16))};
}

void BuildFrame(const Scene& scene, const OrthographicCamera& camera, DrawList& list, float t) {
  const WorldRect view = camera.VisibleRect();
  const float width = view.right - view.left;
  const float height = view.top - view.bottom;
  auto full = [&](float y, float h) {
    return WorldQuad{.position = {view.left, y}, .size = {width, h}, .pivot = {0, 0}};
  };
  list.AddQuad({0, 0, 0}, scene.background, full(view.bottom, height).ToScreen(camera));
  for (int i = 0; i < 3; ++i) {
    list.AddQuad({1, i, 0}, scene.layer,
                 full(view.bottom + i * height / 4, height / 2).ToScreen(camera));
  }
  for (int i = 0; i < 240; ++i) {
    // 40 of these are inside the view; the rest sit above and below it.
    const float y = i < 40 ? view.bottom + 1 + (i % 10) * (height - 2) / 10
                           : view.top + 2 + (i - 40) * 0.5f - (i % 2) * (height + 4 + 100);
    // One in four turns (hands, tumbling rocks), one in five is mirrored (birds flying left).
    const WorldQuad quad{.position = {view.left + 1 + (i * 7 % 8), y + std::sin(t + i) * 0.1f},
                         .size = {1.3f, 1.3f},
                         .rotation = i % 4 == 0 ? 0.1f * i : 0.0f};
    if (!quad.Bounds().Overlaps(view)) continue;
    list.AddQuad({2, i % 5, 0}, scene.sprite, quad.ToScreen(camera).Flipped(i % 5 == 0, false), {},
                 Color{1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f});
  }
  for (int i = 0; i < 60; ++i) {
    const WorldQuad quad{.position = {std::cos(i * 0.7f) * 2, view.bottom + 8 + std::sin(i * 1.3f)},
                         .size = {0.25f, 0.25f}};
    list.AddQuad({3, 0, 0}, scene.particle, quad.ToScreen(camera), {},
                 Color{1, 0.84f, 0.12f, 0.7f});
  }
}

void BM_FrameRender(benchmark::State& state) {
  auto renderer = OpenTarget(state);
  if (!renderer) return;
  const Scene scene = Upload(*renderer);
  OrthographicCamera camera;
  camera.orthographicSize = 8;
  camera.position = {0, 50};
  DrawList list;
  RenderStats stats;
  float t = 0;
  for (auto _ : state) {
    renderer->BeginFrame(list, Color::Black());
    camera.SetViewport(list.Width(), list.Height());
    BuildFrame(scene, camera, list, t += 0.016f);
    stats = renderer->Draw(list);
    renderer->Present();
    SDL_PumpEvents();
  }
  state.counters["commands"] = static_cast<double>(stats.commands);
  state.counters["batches"] = static_cast<double>(stats.batches);
}

// The same picture drawn the plain way, one SDL call per piece with no culling, no batching and
// every piece blended: the yardstick the engine's path is compared against on the same machine.
void BM_PlainSdlFrame(benchmark::State& state) {
  auto renderer = OpenTarget(state);
  if (!renderer) return;
  const int w = renderer->Width();
  const int h = renderer->Height();
  const Scene scene = Upload(*renderer);
  TextureStore& store = renderer->Textures();
  SDL_Renderer* sdl = renderer->Sdl();
  const int spriteSize = h / 12;
  float t = 0;
  for (auto _ : state) {
    t += 0.016f;
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, store.Get(scene.background)->texture, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect rect{0, i * h / 4, w, h / 2};
      SDL_RenderCopy(sdl, store.Get(scene.layer)->texture, nullptr, &rect);
    }
    for (int i = 0; i < 40; ++i) {
      const SDL_FRect rect{(i % 8) * w / 8.0f, (i / 8) * h / 6.0f + std::sin(t + i) * 6,
                           static_cast<float>(spriteSize), static_cast<float>(spriteSize)};
      SDL_RenderCopyF(sdl, store.Get(scene.sprite)->texture, nullptr, &rect);
    }
    for (int i = 0; i < 60; ++i) {
      const SDL_FRect rect{w / 2 + std::cos(i * 0.7f) * w / 4, h / 2 + std::sin(i * 1.3f) * 60,
                           h / 64.0f, h / 64.0f};
      SDL_RenderCopyF(sdl, store.Get(scene.particle)->texture, nullptr, &rect);
    }
    if (renderer->Window())
      SDL_RenderPresent(sdl);
    else
      SDL_RenderFlush(sdl);
    SDL_PumpEvents();
  }
}
BENCHMARK(BM_FrameRender)->Apply(Targets);
BENCHMARK(BM_PlainSdlFrame)->Apply(Targets);

}  // namespace
}  // namespace engine::bench

BENCHMARK_MAIN();

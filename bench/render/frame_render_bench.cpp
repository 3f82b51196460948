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

// One picture of the frame, in world units; both paths draw the same list.
struct Piece {
  TextureHandle texture;
  WorldQuad quad;
  Color tint = Color::White();
  bool flipX = false;
  SortKey key;
};

void FramePieces(const Scene& scene, const OrthographicCamera& camera, float t,
                 std::vector<Piece>& pieces) {
  pieces.clear();
  const WorldRect view = camera.VisibleRect();
  const float width = view.right - view.left;
  const float height = view.top - view.bottom;
  auto full = [&](float y, float h) {
    return WorldQuad{.position = {view.left, y}, .size = {width, h}, .pivot = {0, 0}};
  };
  pieces.push_back({scene.background, full(view.bottom, height)});
  for (int i = 0; i < 3; ++i) {
    pieces.push_back(
        {scene.layer, full(view.bottom + i * height / 4, height / 2), {}, false, {1, i, 0}});
  }
  for (int i = 0; i < 240; ++i) {
    // 40 of these are inside the view; the rest sit above and below it.
    const float y = i < 40 ? view.bottom + 1 + (i % 10) * (height - 2) / 10
                           : view.top + 2 + (i - 40) * 0.5f - (i % 2) * (height + 4 + 100);
    // One in four turns (hands, tumbling rocks), one in five is mirrored (birds flying left), one
    // in three is translucent.
    const WorldQuad quad{.position = {view.left + 1 + (i * 7 % 8), y + std::sin(t + i) * 0.1f},
                         .size = {1.3f, 1.3f},
                         .rotation = i % 4 == 0 ? 0.1f * i : 0.0f};
    pieces.push_back(
        {scene.sprite, quad, Color{1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f}, i % 5 == 0, {2, i % 5, 0}});
  }
  for (int i = 0; i < 60; ++i) {
    const WorldQuad quad{.position = {std::cos(i * 0.7f) * 2, view.bottom + 8 + std::sin(i * 1.3f)},
                         .size = {0.25f, 0.25f}};
    pieces.push_back({scene.particle, quad, Color{1, 0.84f, 0.12f, 0.7f}, false, {3, 0, 0}});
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
  std::vector<Piece> pieces;
  float t = 0;
  for (auto _ : state) {
    renderer->BeginFrame(list, Color::Black());
    camera.SetViewport(list.Width(), list.Height());
    FramePieces(scene, camera, t += 0.016f, pieces);
    // As the renderer components do: skip what the camera cannot see, then queue the rest.
    const WorldRect view = camera.VisibleRect();
    for (const Piece& p : pieces) {
      if (!p.quad.Bounds().Overlaps(view)) continue;
      list.AddQuad(p.key, p.texture, p.quad.ToScreen(camera).Flipped(p.flipX, false), {}, p.tint);
    }
    stats = renderer->Draw(list);
    renderer->Present();
    SDL_PumpEvents();
  }
  state.counters["commands"] = static_cast<double>(stats.commands);
  state.counters["batches"] = static_cast<double>(stats.batches);
}

// The same picture drawn the plain way: one SDL call per piece (turned and mirrored through
// SDL_RenderCopyEx, tinted through colour and alpha modulation), every piece blended, nothing
// culled, SDL's default sampling: the yardstick for the engine's path on the same machine.
void BM_PlainSdlFrame(benchmark::State& state) {
  auto renderer = OpenTarget(state);
  if (!renderer) return;
  const Scene scene = Upload(*renderer);
  TextureStore& store = renderer->Textures();
  for (TextureHandle t : {scene.background, scene.layer, scene.sprite, scene.particle}) {
    store.SetScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(store.Get(t)->texture, SDL_BLENDMODE_BLEND);
  }
  SDL_Renderer* sdl = renderer->Sdl();
  OrthographicCamera camera;
  camera.orthographicSize = 8;
  camera.position = {0, 50};
  camera.SetViewport(renderer->Width(), renderer->Height());
  const float ppu = camera.PixelsPerUnit();
  const float h = static_cast<float>(renderer->Height());
  std::vector<Piece> pieces;
  float t = 0;
  for (auto _ : state) {
    FramePieces(scene, camera, t += 0.016f, pieces);
    SDL_RenderClear(sdl);
    for (const Piece& p : pieces) {
      const WorldQuad& q = p.quad;
      const float w = q.size.x * ppu;
      const float hh = q.size.y * ppu;
      const SDL_FPoint pivot = camera.WorldToScreen({q.position.x, q.position.y});
      const SDL_FRect rect{pivot.x - w * q.pivot.x, h - pivot.y - hh * (1 - q.pivot.y), w, hh};
      const SDL_FPoint centre{w * q.pivot.x, hh * (1 - q.pivot.y)};
      SDL_Texture* texture = store.Get(p.texture)->texture;
      SDL_SetTextureColorMod(texture, Color::ToByte(p.tint.r), Color::ToByte(p.tint.g),
                             Color::ToByte(p.tint.b));
      SDL_SetTextureAlphaMod(texture, Color::ToByte(p.tint.a));
      SDL_RenderCopyExF(sdl, texture, nullptr, &rect, -q.rotation * 57.29578f, &centre,
                        p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    if (!renderer->Headless())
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

// RenderSystem: the engine's drawing pass. Once per displayed frame (not per tick) it takes the
// main camera, asks every live Renderable of the active scene and the survivors to add its commands
// (in hierarchy order, which breaks ties of equal sort keys), and hands the list to the renderer.
// It also remembers the target's pixel size, so cameras convert touches the same between frames
// and in runs that never draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_stats.h"

namespace engine {

class Engine;
class Renderable;
class Renderer;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine) : engine(engine) {}

  // The renderer this engine draws with, so components can reach its textures (nullptr detaches).
  // Also takes the renderer's size as the target size.
  void SetRenderer(Renderer* renderer);
  Renderer* GetRenderer() const { return renderer; }

  // A size that differs from the last raises targetSizeChanged.
  void SetTargetSize(int widthPixels, int heightPixels);
  int TargetWidth() const { return targetWidth; }
  int TargetHeight() const { return targetHeight; }

  // Draws the scene as the main camera sees it, over its background colour.
  // Presenting and screenshots are the caller's, after this.
  RenderStats Render(Renderer& renderer);
  // The commands of the last frame, sorted (for tests and tools).
  const DrawList& LastFrame() const { return list; }

  // Raised with the new width and height in pixels when the target changes size (a resized or
  // turned window), so whatever was fitted to the old size can refit.
  Event<int, int> targetSizeChanged;

 private:
  // The live renderables in hierarchy order, walked again only after one came or went or an
  // object moved in the hierarchy.
  const std::vector<Renderable*>& Ordered();

  Engine& engine;
  std::vector<Renderable*> ordered;
  std::uint64_t orderedChanges = ~std::uint64_t{0};
  std::uint64_t orderedHierarchy = ~std::uint64_t{0};
  Renderer* renderer = nullptr;
  DrawList list;
  int targetWidth = 1080;
  int targetHeight = 1920;
};

}  // namespace engine

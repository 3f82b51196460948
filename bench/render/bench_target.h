// The render targets the frame benchmarks compare: OpenGL in a window (llvmpipe under Xvfb here),
// SDL's software renderer in a window, and the headless software renderer on a hidden window.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/renderer.h"

namespace engine::bench {

enum Target { kAccelerated = 0, kSoftwareWindow = 1, kHeadless = 2 };

// Nullptr (and the benchmark marked skipped) when the target cannot start here.
inline std::unique_ptr<Renderer> OpenTarget(benchmark::State& state) {
  const auto target = static_cast<Target>(state.range(0));
  if (target != kHeadless && !SDL_getenv("DISPLAY")) {
    state.SkipWithError("no X display: run under xvfb-run");
    return nullptr;
  }
  auto renderer = Renderer::Create({.width = static_cast<int>(state.range(1)),
                                    .height = static_cast<int>(state.range(2)),
                                    .headless = target == kHeadless,
                                    .software = target == kSoftwareWindow,
                                    .vsync = false});
  if (!renderer) {
    state.SkipWithError("renderer failed to start");
    return nullptr;
  }
  if (target == kAccelerated && !renderer->Accelerated()) {
    state.SkipWithError("no accelerated renderer here");
    return nullptr;
  }
  return renderer;
}

inline void Targets(benchmark::internal::Benchmark* b) {
  b->ArgNames({"target", "w", "h"});
  for (int target : {kAccelerated, kSoftwareWindow, kHeadless}) {
    b->Args({target, 1080, 1920});
    b->Args({target, 540, 960});
  }
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace engine::bench

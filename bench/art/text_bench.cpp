// What text costs a frame: the HUD's readouts change most frames (speeds with one decimal), so a
// readout drawn afresh, one found in the cache, and the number formatting behind it.
#include <benchmark/benchmark.h>

#include "engine/text/number_format.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_renderer.h"

namespace engine {
namespace {

const TextStyle kReadout{.weight = FontWeight::Bold, .size = 56, .outline = 4};

void BM_RenderReadout(benchmark::State& state) {
  FontLibrary fonts;
  TextRenderer text(fonts);
  double metres = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.Render(FormatMetres(metres), kReadout));
    metres += 0.1;
  }
}
BENCHMARK(BM_RenderReadout)->Unit(benchmark::kMicrosecond);

void BM_CachedReadout(benchmark::State& state) {
  FontLibrary fonts;
  TextRenderer text(fonts);
  TextCache cache(text);
  const std::string label = FormatMetres(1234.5);
  cache.Get(label, kReadout);
  for (auto _ : state) benchmark::DoNotOptimize(cache.Get(label, kReadout));
}
BENCHMARK(BM_CachedReadout)->Unit(benchmark::kMicrosecond);

void BM_WrappedMessage(benchmark::State& state) {
  FontLibrary fonts;
  TextRenderer text(fonts);
  const TextStyle style{.size = 44, .align = HAlign::Centre};
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.RenderInBox(
        "A challenge has reset! Play the new challenge and you might be the first to complete it!",
        style, 900, 400, VAlign::Middle));
  }
}
BENCHMARK(BM_WrappedMessage)->Unit(benchmark::kMicrosecond);

void BM_FormatMetres(benchmark::State& state) {
  double metres = 1234.56;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatMetres(metres));
    metres += 0.1;
  }
}
BENCHMARK(BM_FormatMetres);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();

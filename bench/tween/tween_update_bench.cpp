// Cost of one tick of the tween manager: many value tweens, and many screen-style sequences.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

void BM_ValueTweensPerTick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TweenManager tweens;
  std::vector<float> values(count);
  for (int i = 0; i < count; ++i) {
    // The vector gets its full size up front and never grows, so the pointers captured by the
    // getter and setter stay valid through every update.
    float* v = &values[i];
    auto t = tweens.To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1, 1);
    // Endless back-and-forth loops keep all the tweens running, so late iterations measure the
    // same load as early ones.
    t->SetLoops(Tween::kInfiniteLoops, LoopType::Yoyo);
  }
  for (auto _ : state) {
    tweens.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ValueTweensPerTick)->Arg(100)->Arg(1000)->Arg(10000);

void BM_PopupSequencesPerTick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TweenManager tweens;
  std::vector<float> scales(count);
  for (int i = 0; i < count; ++i) {
    float* s = &scales[i];
    auto seq = tweens.CreateSequence();
    // One loop lasts 0.2 + 0.5 + 0.2 = 0.9 s, about 54 ticks at 1/60 s, with the empty callback at
    // its end.
    seq->Append(tweens.To<float>([s] { return *s; }, [s](const float& x) { *s = x; }, 1, 0.2f))
        .AppendInterval(0.5f)
        .Append(tweens.To<float>([s] { return *s; }, [s](const float& x) { *s = x; }, 0, 0.2f))
        .AppendCallback([] {});
    seq->SetLoops(Tween::kInfiniteLoops).SetUnscaled();
  }
  for (auto _ : state) {
    // Zero scaled time, as in a paused game: the sequences still advance because SetUnscaled puts
    // them on the second delta.
    tweens.Update(0, 1.0f / 60);
    benchmark::DoNotOptimize(scales.data());
  }
  // Counts whole sequences, not the two tweens inside each.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PopupSequencesPerTick)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();

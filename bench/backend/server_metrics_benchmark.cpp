// What counting a request for the metrics page costs on the hot path: one Record per answer, from
// one thread and from many at once (the network threads and workers all count into the same
// atomics), and a fresh request id.
#include <benchmark/benchmark.h>

#include "backend/server/request_log.h"
#include "backend/server/server_metrics.h"

namespace handhold::backend::bench {
namespace {

ServerMetrics& SharedMetrics() {
  static ServerMetrics metrics;
  return metrics;
}

// An endpoint the router names, as every API answer is counted.
void BM_MetricsRecordNamed(benchmark::State& state) {
  ServerMetrics& metrics = SharedMetrics();
  for (auto _ : state) metrics.Record("/v1/leaderboard", {}, 200, 0, 0.0004);
}
BENCHMARK(BM_MetricsRecordNamed)->Threads(1)->Threads(8)->UseRealTime();

// A failure on a path found from the target (a refusal before any handler).
void BM_MetricsRecordFromPath(benchmark::State& state) {
  ServerMetrics& metrics = SharedMetrics();
  for (auto _ : state) metrics.Record({}, "/v1/made-up?x=1", 404, 1071, 0.0002);
}
BENCHMARK(BM_MetricsRecordFromPath)->Threads(1)->Threads(8)->UseRealTime();

void BM_RequestIdMade(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RequestIdFor({}));
}
BENCHMARK(BM_RequestIdMade)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
}  // namespace handhold::backend::bench

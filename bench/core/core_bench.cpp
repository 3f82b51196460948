// How long the save file takes to write and read, and what the seeded draws cost: a save happens
// on every screen change, and the spawners draw every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/player_data_format.h"
#include "core/seeded_random.h"
#include "core/seeded_randomisers.h"

namespace {

handhold::PlayerData FullRecord() {
  handhold::PlayerData data;
  data.accessoryUnlocks.resize(13, false);
  data.handUnlocks.resize(8, false);
  data.skinUnlocks.resize(40, false);
  data.playerName = "A Climber With A Long Name";
  return data;
}

void EncodePlayerData(benchmark::State& state) {
  handhold::PlayerData data = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(handhold::PlayerDataFormat::Encode(data));
}
BENCHMARK(EncodePlayerData);

void DecodePlayerData(benchmark::State& state) {
  std::vector<uint8_t> bytes = handhold::PlayerDataFormat::Encode(FullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(handhold::PlayerDataFormat::Decode(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodePlayerData);

void SeedGenerator(benchmark::State& state) {
  int32_t seed = 77852792;
  for (auto _ : state) benchmark::DoNotOptimize(handhold::SeededRandom(seed++));
}
BENCHMARK(SeedGenerator);

void DrawSeededInt(benchmark::State& state) {
  handhold::SeededRandomisers randomisers;
  randomisers.CreateNewRandomNumberGenerator("DifficultTerrain");
  for (auto _ : state) {
    benchmark::DoNotOptimize(randomisers.GetSeededRandomInt(0, 100, "DifficultTerrain"));
  }
}
BENCHMARK(DrawSeededInt);

}  // namespace

BENCHMARK_MAIN();

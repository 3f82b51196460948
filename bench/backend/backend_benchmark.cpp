// Rank and summary lookups, leaderboard pages and durable score updates on a board of a million
// players: on the in-memory index alone, through the service in-process, and over HTTP on loopback.
// Positions 0, 500000 and 999999 are the top, middle and bottom of the board.
#include <benchmark/benchmark.h>

#include "backend/protocol/messages.h"
#include "online/transport/http_transport.h"
#include "seeded_backend.h"

namespace handhold::backend::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Shared by the in-process and the HTTP benchmark, so the difference between their times is the
// cost of the transport and not of a different question.
ExecuteFunctionRequest QuickDetails() {
  return {kGetQuickLBDetails,
          {{"RequestedTitleDataKey", kTimedPlayerCountToday},
           {"RequestedStatisticName", kTimedClimbFixed},
           {"VersionOffset", 0}},
          false};
}

// The bare index: rank of a player (a board built like the service's, kept for this benchmark).
void BM_IndexRank(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count; the
  // static keeps the million insertions to one build, outside the timed loop.
  static OrderStatisticIndex* index = [] {
    auto* built = new OrderStatisticIndex();
    for (int i = 0; i < kBoardPlayers; ++i) built->Set(i + 1, SeededValue(i), i + 1);
    return built;
  }();
  // Players are numbered from 1 in the index, as in the Set call above: argument 0 asks for player
  // 1 and 999999 for player 1000000.
  const std::int64_t player = state.range(0) + 1;
  LatencyRecorder latency;
  for (auto _ : state) {
    // Each call is timed on its own because percentiles need single samples. The two clock
    // readings fall inside the benchmark's own loop too, so its mean time includes them, which
    // shows most on a call as short as this one.
    const auto started = Clock::now();
    benchmark::DoNotOptimize(index->PositionOf(player));
    latency.Add(Clock::now() - started);
  }
  latency.Report(state);
}
BENCHMARK(BM_IndexRank)->Arg(0)->Arg(500000)->Arg(999999);

// GetQuickLBDetails through the whole service: ticket check, rank, count, JSON result.
void BM_ServiceQuickDetails(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  // Fetched before the loop, so the login, and the seeding if this is the first use of the
  // backend, stay out of the measured time.
  const std::string ticket = backend.TicketOf(static_cast<int>(state.range(0)));
  const ExecuteFunctionRequest request = QuickDetails();
  LatencyRecorder latency;
  for (auto _ : state) {
    const auto started = Clock::now();
    auto result = backend.Service().Handle({ticket, ""}, request);
    latency.Add(Clock::now() - started);
    // One failed reply marks the run as an error, so quick refusals cannot pass for good timings.
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
    benchmark::DoNotOptimize(result);
  }
  latency.Report(state);
}
BENCHMARK(BM_ServiceQuickDetails)->Arg(0)->Arg(500000)->Arg(999999);
// All eight threads use player 500000 and so the same cached ticket, which measures concurrent
// reads within one session. Wall time is used so that time spent waiting on other threads counts.
BENCHMARK(BM_ServiceQuickDetails)->Arg(500000)->Threads(8)->UseRealTime();

// The game's around-player page (7 rows) and a full 100-row page.
void BM_ServiceAroundPlayer(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  const std::string ticket = backend.TicketOf(static_cast<int>(state.range(0)));
  // The second argument is the number of rows, so {500000, 7} and {500000, 100} differ only in
  // page size.
  const LeaderboardAroundPlayerRequest request{kTimedClimbFixed, static_cast<int>(state.range(1)),
                                               std::nullopt};
  LatencyRecorder latency;
  for (auto _ : state) {
    const auto started = Clock::now();
    auto result = backend.Service().Handle({ticket, ""}, request);
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
    benchmark::DoNotOptimize(result);
  }
  latency.Report(state);
}
BENCHMARK(BM_ServiceAroundPlayer)
    ->Args({0, 7})
    ->Args({500000, 7})
    ->Args({999999, 7})
    ->Args({500000, 100});

// Asks for a page by its starting position, not around a player. Only the start varies, so player
// 0's ticket serves for every case.
void BM_ServicePage(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  const std::string ticket = backend.TicketOf(0);
  const LeaderboardRequest request{kTimedClimbFixed, static_cast<int>(state.range(0)), 7,
                                   std::nullopt};
  LatencyRecorder latency;
  for (auto _ : state) {
    const auto started = Clock::now();
    auto result = backend.Service().Handle({ticket, ""}, request);
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
    benchmark::DoNotOptimize(result);
  }
  latency.Report(state);
}
// The last case starts at 999993 so that its 7 rows, 999993 to 999999, end exactly at the bottom
// of the board.
BENCHMARK(BM_ServicePage)->Arg(0)->Arg(500000)->Arg(999993);

// Durable score updates: each thread is a player not used before in this process, beating its own
// best every time, so every update is a real write; concurrent updates share commits.
void BM_ServiceUpdate(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  // Each thread takes its own player, and the value below starts from that player's seeded score.
  // A player already used for 1000 updates would have a best 1000 higher, and the first 1000
  // values sent here would not beat it.
  const int player = backend.FreshPlayer();
  const std::string ticket = backend.TicketOf(player);
  std::int32_t value = SeededValue(player);
  LatencyRecorder latency;
  for (auto _ : state) {
    ++value;
    const auto started = Clock::now();
    auto result = backend.Service().Handle({ticket, ""},
                                           UpdateStatisticsRequest{{{kTimedClimbFixed, value}}});
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
  }
  // Each thread reports its own iterations and the library adds them up, giving updates per second
  // for all threads together.
  state.SetItemsProcessed(state.iterations());
  latency.Report(state);
}
// Wall time matters here: a thread waiting for its commit uses little CPU, so CPU time would make
// a durable write look far cheaper than it is.
BENCHMARK(BM_ServiceUpdate)->Arg(0)->Threads(1)->UseRealTime();
BENCHMARK(BM_ServiceUpdate)->Arg(1)->Threads(16)->UseRealTime();
BENCHMARK(BM_ServiceUpdate)->Arg(2)->Threads(64)->UseRealTime();
BENCHMARK(BM_ServiceUpdate)->Arg(3)->Threads(256)->UseRealTime();

// The same over HTTP on loopback, through the game's own HTTP transport (JSON both ways).
void BM_HttpQuickDetails(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  const std::string ticket = backend.TicketOf(static_cast<int>(state.range(0)));
  // HttpUrl starts the server on its first call and returns once it is running. Every thread
  // builds its own transport before the loop, so no transport is shared between threads.
  handhold::HttpTransport transport(backend.HttpUrl());
  const ExecuteFunctionRequest request = QuickDetails();
  LatencyRecorder latency;
  for (auto _ : state) {
    const auto started = Clock::now();
    auto result = transport.Send(ticket, request);
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
  }
  state.SetItemsProcessed(state.iterations());
  latency.Report(state);
}
BENCHMARK(BM_HttpQuickDetails)->Arg(999999)->Threads(1)->UseRealTime();
BENCHMARK(BM_HttpQuickDetails)->Arg(500000)->Threads(2)->UseRealTime();
BENCHMARK(BM_HttpQuickDetails)->Arg(500000)->Threads(4)->UseRealTime();
BENCHMARK(BM_HttpQuickDetails)->Arg(500000)->Threads(16)->UseRealTime();

// The HTTP counterpart of BM_ServiceAroundPlayer with the page fixed at 7 rows; compare it with
// that benchmark's 7-row cases to see what the transport adds.
void BM_HttpAroundPlayer(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  const std::string ticket = backend.TicketOf(static_cast<int>(state.range(0)));
  handhold::HttpTransport transport(backend.HttpUrl());
  const LeaderboardAroundPlayerRequest request{kTimedClimbFixed, 7, std::nullopt};
  LatencyRecorder latency;
  for (auto _ : state) {
    const auto started = Clock::now();
    auto result = transport.Send(ticket, request);
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
  }
  state.SetItemsProcessed(state.iterations());
  latency.Report(state);
}
BENCHMARK(BM_HttpAroundPlayer)->Arg(999999)->Threads(1)->UseRealTime();
BENCHMARK(BM_HttpAroundPlayer)->Arg(500000)->Threads(16)->UseRealTime();

// Follows BM_ServiceUpdate's rule over HTTP: a fresh player for each thread and a value raised
// before every request, so that each one beats the last.
void BM_HttpUpdate(benchmark::State& state) {
  SeededBackend& backend = SeededBackend::Shared();
  const int player = backend.FreshPlayer();
  const std::string ticket = backend.TicketOf(player);
  handhold::HttpTransport transport(backend.HttpUrl());
  std::int32_t value = SeededValue(player);
  LatencyRecorder latency;
  for (auto _ : state) {
    ++value;
    const auto started = Clock::now();
    auto result = transport.Send(ticket, UpdateStatisticsRequest{{{kTimedClimbFixed, value}}});
    latency.Add(Clock::now() - started);
    if (!result.Ok()) state.SkipWithError(result.Error().message.c_str());
  }
  state.SetItemsProcessed(state.iterations());
  latency.Report(state);
}
BENCHMARK(BM_HttpUpdate)->Threads(1)->UseRealTime();
BENCHMARK(BM_HttpUpdate)->Threads(64)->UseRealTime();

}  // namespace
}  // namespace handhold::backend::bench

// The backend is created by the first benchmark that asks for it, so a filter that selects only
// BM_IndexRank runs without seeding or opening a database.
BENCHMARK_MAIN();

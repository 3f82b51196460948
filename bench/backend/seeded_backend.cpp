/*
 * Builds one large board and serves it to every benchmark in the process. The first call to Shared
 * seeds a database, unless the chosen file already exists, and opens the service on it until exit.
 * Benchmark threads then ask for tickets, unused players or the HTTP address; logins and the
 * server are created on first request and kept under one mutex. TicketOf logs in with the custom
 * ids that Seed wrote, so the two must change together. LatencyRecorder reduces the collected
 * timings to percentiles.
 */
#include "seeded_backend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/service/display_name_rules.h"
#include "backend/service/secure_hash.h"
#include "backend/service/secure_random.h"
#include "backend/service/statistic_rules.h"
#include "backend/storage/storage.h"

namespace handhold::backend::bench {

namespace {

// All rows go into one transaction, which spares a commit for each player. Player i's id is
// 0xB000000000000000 + i in 16 hex digits, so 255 gives B0000000000000FF, and the scores are filed
// under the UTC day on which seeding runs.
void Seed(const std::string& path) {
  const auto started = std::chrono::steady_clock::now();
  Storage storage(path, 5000);
  const TimePoint now = SystemClock().Now();
  const int today = UtcDayNumber(now);
  const std::int64_t millis = now.time_since_epoch().count();
  storage.Begin();
  for (int i = 0; i < kBoardPlayers; ++i) {
    const std::string customId = fmt::format("bench-{}", i);
    const std::int64_t id = storage.InsertPlayer(fmt::format("{:016X}", 0xB000000000000000ull + i),
                                                 Sha256(customId), millis);
    const std::string name = fmt::format("Climber {}", i);
    storage.SetDisplayName(id, name, DisplayNameKey(name));
    storage.UpsertBetterScore(static_cast<int>(Statistic::TimedClimbFixed), today,
                              ScoreRow{id, SeededValue(i), i + 1}, millis);
  }
  storage.SetSetting(kNameKeyRuleSetting, kDisplayNameKeyRule);
  storage.Commit();
  spdlog::warn("seeded {} players in {:.1f} s", kBoardPlayers,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace

SeededBackend& SeededBackend::Shared() {
  // Built once even when many benchmark threads arrive together: the language makes the others
  // wait for the first.
  static SeededBackend backend;
  return backend;
}

SeededBackend::SeededBackend() {
  spdlog::set_level(spdlog::level::warn);
  if (const char* kept = std::getenv("HANDHOLD_BENCH_DB")) {
    path = kept;
  } else {
    path =
        (std::filesystem::temp_directory_path() / ("handhold-bench-" + RandomHex(6) + ".sqlite3"))
            .string();
    removeAtExit = true;
  }
  const bool fresh = !std::filesystem::exists(path);
  if (fresh) Seed(path);
  ServiceOptions options;
  options.databasePath = path;
  options.maxRequestsPerWindow = 0;  // one session per thread hammers the service
  options.maxStatisticUpdatesPerWindow = 0;
  options.maxConcurrentRequestsPerAccount = 0;
  options.maxLoginsPerAccountPerWindow = 0;
  options.maxRequestsPerAddressPerWindow = 0;
  options.maxConcurrentRequestsPerAddress = 0;
  options.maxLoginsPerAddressPerWindow = 0;
  // 1048576, far above the 256 threads of the largest benchmark.
  options.maxInFlight = 1 << 20;
  const auto started = std::chrono::steady_clock::now();
  auto opened = BackendService::Open(options, std::make_shared<SystemClock>());
  if (!opened.Ok()) {
    spdlog::critical("cannot open the benchmark backend: {}", opened.Error().message);
    std::abort();
  }
  service = std::move(opened.Value());
  spdlog::warn("opened the backend (boards rebuilt from storage) in {:.1f} s",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

SeededBackend::~SeededBackend() {
  // The server was built on the service, so it stops and its thread is joined before the service
  // goes. The database and SQLite's two side files are removed last; one that does not exist is
  // passed over.
  if (server) {
    server->Stop();
    serverThread.join();
  }
  service.reset();
  if (removeAtExit) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }
}

std::string SeededBackend::TicketOf(int i) {
  // Held through the login, so threads asking for the same player log in once and share the
  // ticket.
  std::lock_guard lock(mutex);
  auto it = logins.find(i);
  if (it == logins.end()) {
    auto login = service->Handle(
        {}, LoginRequest{kHandholdTitleId, fmt::format("bench-{}", i), false, true});
    if (!login.Ok()) {
      spdlog::critical("bench login failed: {}", login.Error().message);
      std::abort();
    }
    it = logins.emplace(i, login.Value()).first;
  }
  return it->second.sessionTicket;
}

std::string SeededBackend::PublicIdOf(int i) {
  // TicketOf takes the same mutex, so it must run before the lock below; it also makes sure the
  // login is in the map.
  TicketOf(i);
  std::lock_guard lock(mutex);
  return logins[i].playerId;
}

int SeededBackend::FreshPlayer() {
  std::lock_guard lock(mutex);
  static std::mt19937 random(std::random_device{}());
  int player = 0;
  do {
    // With a million players this draws from 500000 to 999999. A number already taken is drawn
    // again, so the loop needs an unused one to be left.
    player = kBoardPlayers / 2 + static_cast<int>(random() % (kBoardPlayers / 2));
  } while (!usedPlayers.insert(player).second);
  return player;
}

std::string SeededBackend::HttpUrl() {
  std::lock_guard lock(mutex);
  if (!server) {
    HttpServerOptions http;
    // Port 0 lets the system pick a free port, which Bind returns. The wait after the thread
    // starts keeps callers from connecting too early.
    http.port = 0;
    http.threads = 128;
    server = std::make_unique<HttpServer>(*service, http);
    port = server->Bind();
    serverThread = std::thread([this] { server->Serve(); });
    while (!server->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return fmt::format("http://127.0.0.1:{}", port);
}

void LatencyRecorder::Report(benchmark::State& state) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  // The index is rounded down: of 1000 samples, p50 is number 499 and p99 number 989, counting
  // from 0. kAvgThreads then averages the threads' own percentiles, which is not the percentile of
  // all samples pooled.
  auto at = [&](double q) {
    return static_cast<double>(samples[static_cast<std::size_t>(q * (samples.size() - 1))]) /
           1000.0;
  };
  state.counters["p50_us"] = benchmark::Counter(at(0.50), benchmark::Counter::kAvgThreads);
  state.counters["p99_us"] = benchmark::Counter(at(0.99), benchmark::Counter::kAvgThreads);
}

}  // namespace handhold::backend::bench

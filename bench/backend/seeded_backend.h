// A backend with a million players on today's TimedClimbFixed board, shared by every benchmark of
// the process. Player i (custom id "bench-<i>") is at position i. The database is seeded in one
// transaction; set HANDHOLD_BENCH_DB to keep it (and reuse it on the next run, or serve it with
// handhold-backend for the wrk load script).
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend/server/http_server.h"
#include "backend/service/endpoint_table.h"

namespace benchmark {
class State;
}

namespace handhold::backend::bench {

inline constexpr int kBoardPlayers = 1'000'000;

// The seeded value of player i: ties every two players, broken by who reached it first.
inline std::int32_t SeededValue(int i) {
  return -(1000 + i / 2);
}

class SeededBackend {
 public:
  static SeededBackend& Shared();

  BackendService& Service() { return *service; }
  // A session ticket of player i (logged in on first use).
  std::string TicketOf(int i);
  // The in-process HTTP server's base URL, started on first use.
  std::string HttpUrl();
  std::string PublicIdOf(int i);
  // A player no benchmark of this process has written for, picked at random from the lower
  // half of the board so that it has room to improve for a long while.
  int FreshPlayer();

 private:
  SeededBackend();
  ~SeededBackend();

  std::string path;
  bool removeAtExit = false;
  std::unique_ptr<BackendService> service;
  std::unique_ptr<HttpServer> server;
  std::thread serverThread;
  int port = 0;
  std::mutex mutex;
  std::map<int, LoginResult> logins;
  std::set<int> usedPlayers;
};

// Latencies of one benchmark thread, reported as p50 and p99 counters in microseconds.
class LatencyRecorder {
 public:
  void Add(std::chrono::nanoseconds latency) { samples.push_back(latency.count()); }
  void Report(::benchmark::State& state);

 private:
  std::vector<std::int64_t> samples;
};

}  // namespace handhold::backend::bench

// What the HTTP server counts for the metrics page: requests by endpoint and HTTP status, failures
// by endpoint and failure code, and each endpoint's latencies as a histogram. Every request adds
// to a few atomics without a lock; the page reads them now and then. Endpoints are a fixed list
// (the endpoint table's paths, /v1/health, "web" for the web folder and "other" for anything
// else), so no client can grow the page by inventing paths.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/service/atomic_histogram.h"

namespace handhold::backend {

// A fixed number of integer keys, each with a count, filled as keys first appear; lock-free.
// Keys past the capacity are counted under kOverflowKey.
class AtomicKeyedCounts {
 public:
  static constexpr int kCapacity = 32;
  static constexpr int kOverflowKey = -1;

  void Add(int key);
  // Keys seen so far and their counts, in the order they first appeared.
  void ForEach(const std::function<void(int key, std::uint64_t count)>& visit) const;

 private:
  static constexpr int kEmpty = 0;  // no status or failure code is 0
  struct Slot {
    std::atomic<int> key{kEmpty};
    std::atomic<std::uint64_t> count{0};
  };
  Slot slots[kCapacity];
  std::atomic<std::uint64_t> overflow{0};
};

class ServerMetrics {
 public:
  ServerMetrics();

  // `endpoint`: a name of Counts(); an empty name is found from the decoded path.
  void Record(std::string_view endpoint, std::string_view target, int status, int code,
              double seconds);

  struct EndpointCounts {
    std::string_view name;
    AtomicKeyedCounts statuses;
    AtomicKeyedCounts failures;
    AtomicHistogram latency;
    explicit EndpointCounts(std::string_view name);
  };
  const std::vector<std::unique_ptr<EndpointCounts>>& Counts() const { return endpoints; }

  static constexpr std::string_view kWebEndpoint = "web";
  static constexpr std::string_view kOtherEndpoint = "other";

 private:
  EndpointCounts& Find(std::string_view endpoint, std::string_view target);
  std::vector<std::unique_ptr<EndpointCounts>> endpoints;  // "other" last
};

}  // namespace handhold::backend

/*
 * Counts finished requests per endpoint without locks. The constructor builds the whole endpoint
 * list, and after that only the counters inside its entries change, so Record can search the list
 * from several threads at once. Record finds the entry, then adds the status, any failure code and
 * the latency.
 */
#include "backend/server/server_metrics.h"

#include "backend/server/http_router.h"
#include "backend/service/endpoint_table.h"

namespace handhold::backend {

void AtomicKeyedCounts::Add(int key) {
  for (Slot& slot : slots) {
    int seen = slot.key.load(std::memory_order_acquire);
    // Claims an empty slot. If another thread got there first, the failed exchange loads that
    // thread's key into seen, so two threads adding 200 together still share one slot.
    if (seen == kEmpty && slot.key.compare_exchange_strong(seen, key, std::memory_order_acq_rel)) {
      seen = key;
    }
    if (seen == key) {
      slot.count.fetch_add(1, std::memory_order_relaxed);
      return;
    }
  }
  overflow.fetch_add(1, std::memory_order_relaxed);
}

void AtomicKeyedCounts::ForEach(
    const std::function<void(int key, std::uint64_t count)>& visit) const {
  for (const Slot& slot : slots) {
    const int key = slot.key.load(std::memory_order_acquire);
    // Slots fill from the front and are never freed, so the first empty one ends the list.
    if (key == kEmpty) break;
    visit(key, slot.count.load(std::memory_order_relaxed));
  }
  if (const auto count = overflow.load(std::memory_order_relaxed); count > 0) {
    visit(kOverflowKey, count);
  }
}

ServerMetrics::EndpointCounts::EndpointCounts(std::string_view name)
    : name(name), latency{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                          0.1,    0.25,  0.5,    1,     2.5,  5,     10} {}

ServerMetrics::ServerMetrics() {
  Endpoints::ForEach([this]<typename Row>() {
    endpoints.push_back(std::make_unique<EndpointCounts>(Row::kPath));
  });
  for (std::string_view name : {std::string_view("/v1/health"), kWebEndpoint, kOtherEndpoint}) {
    endpoints.push_back(std::make_unique<EndpointCounts>(name));
  }
}

ServerMetrics::EndpointCounts& ServerMetrics::Find(std::string_view endpoint,
                                                   std::string_view target) {
  std::string path;
  if (endpoint.empty()) {
    path = DecodedPath(target);
    endpoint = path;
  }
  // A handful of names: a scan is as quick as a hash and needs no allocation.
  for (auto& counts : endpoints) {
    if (counts->name == endpoint) return *counts;
  }
  // Unknown names land in the last entry, so "other" must stay last in the constructor.
  return *endpoints.back();
}

void ServerMetrics::Record(std::string_view endpoint, std::string_view target, int status, int code,
                           double seconds) {
  EndpointCounts& counts = Find(endpoint, target);
  counts.statuses.Add(status);
  // Code 0 means no failure, and 0 also marks an empty slot.
  if (code != 0) counts.failures.Add(code);
  counts.latency.Observe(seconds);
}

}  // namespace handhold::backend

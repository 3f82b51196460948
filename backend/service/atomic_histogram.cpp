/*
 * Sorts observations into fixed buckets with relaxed atomic adds, and builds running totals from
 * the separate bucket counts when a reader asks.
 */
#include "backend/service/atomic_histogram.h"

#include <algorithm>

namespace handhold::backend {

AtomicHistogram::AtomicHistogram(std::initializer_list<double> bounds)
    : AtomicHistogram(std::vector<double>(bounds)) {}

AtomicHistogram::AtomicHistogram(std::vector<double> bounds)
    : bounds(std::move(bounds)),
      buckets(std::make_unique<std::atomic<std::uint64_t>[]>(this->bounds.size())) {}

void AtomicHistogram::Observe(double value) {
  // Finds the first bound not below the value: with bounds 1, 5, 10, a value of 5 goes to the
  // second bucket, while 11 reaches just the sum and the count.
  const auto at = std::lower_bound(bounds.begin(), bounds.end(), value);
  if (at != bounds.end()) {
    buckets[static_cast<std::size_t>(at - bounds.begin())].fetch_add(1, std::memory_order_relaxed);
  }
  sum.fetch_add(value, std::memory_order_relaxed);
  count.fetch_add(1, std::memory_order_relaxed);
}

std::vector<std::uint64_t> AtomicHistogram::CumulativeCounts() const {
  std::vector<std::uint64_t> counts(bounds.size());
  std::uint64_t running = 0;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    running += buckets[i].load(std::memory_order_relaxed);
    counts[i] = running;
  }
  return counts;
}

}  // namespace handhold::backend

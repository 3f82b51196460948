// A histogram with fixed bucket bounds that many threads add to without a lock (one relaxed
// atomic add per bucket, count and sum), read now and then for the metrics page. A reading taken
// while others add may be a few observations behind in one field, never torn.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace handhold::backend {

class AtomicHistogram {
 public:
  // `bounds`: the buckets' upper bounds, ascending; values above the last count only in +Inf.
  explicit AtomicHistogram(std::initializer_list<double> bounds);
  explicit AtomicHistogram(std::vector<double> bounds);

  void Observe(double value);

  const std::vector<double>& Bounds() const { return bounds; }
  // Observations at or below Bounds()[i] (cumulative, as the metrics page shows them).
  std::vector<std::uint64_t> CumulativeCounts() const;
  std::uint64_t Count() const { return count.load(std::memory_order_relaxed); }
  double Sum() const { return sum.load(std::memory_order_relaxed); }

 private:
  std::vector<double> bounds;
  std::unique_ptr<std::atomic<std::uint64_t>[]> buckets;  // per bucket, not cumulative
  std::atomic<std::uint64_t> count{0};
  std::atomic<double> sum{0};
};

}  // namespace handhold::backend

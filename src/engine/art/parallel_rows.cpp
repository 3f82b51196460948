/*
 * Shares rows among the caller and helper threads through one atomic counter, so a thread that
 * finishes early simply takes more.
 */
#include "engine/art/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr long long kPixelsPerThread = 128 * 1024;  // below this a thread costs more than it saves
constexpr int kRowsPerGrab = 8;

}  // namespace

void ForEachRow(int width, int height, const std::function<void(int y)>& row) {
  const long long pixels = static_cast<long long>(width) * height;
  // 1024x1024 pixels ask for 8 threads, capped by the hardware's count, which may be reported as
  // 0.
  const int threads = static_cast<int>(std::clamp<long long>(
      pixels / kPixelsPerThread, 1, std::max(1u, std::thread::hardware_concurrency())));
  if (threads == 1) {
    for (int y = 0; y < height; ++y) row(y);
    return;
  }
  std::atomic<int> next{0};
  auto work = [&] {
    for (int start; (start = next.fetch_add(kRowsPerGrab)) < height;) {
      for (int y = start; y < std::min(height, start + kRowsPerGrab); ++y) row(y);
    }
  };
  std::vector<std::jthread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  // The helpers join when the vector is destroyed, before the counter and lambda they refer to.
  work();
}

}  // namespace engine

// ArtPrefetcher: the art library's workers for pictures wanted soon. Fetches queue by a 64-bit key
// and run in order on a few threads of its own, started on first use; the main thread collects a
// finished picture whenever it likes, or waits for one it needs at once. Stopping (the destructor)
// lets running fetches finish and drops the queued ones.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/art/image.h"

namespace engine {

class ArtPrefetcher {
 public:
  using Fetch = std::function<std::shared_ptr<const Image>()>;

  explicit ArtPrefetcher(int threads) : threads_(threads < 1 ? 1 : threads) {}
  ~ArtPrefetcher();
  ArtPrefetcher(const ArtPrefetcher&) = delete;
  ArtPrefetcher& operator=(const ArtPrefetcher&) = delete;

  // Queues a fetch unless one of that key is queued, running or finished and not yet taken.
  void Add(std::uint64_t key, Fetch fetch);
  // Whether a fetch of that key is queued, running or finished and not yet taken.
  bool Has(std::uint64_t key) const;
  // The finished picture, handed over once; nullptr when it is not finished (or not known).
  std::shared_ptr<const Image> TakeIfDone(std::uint64_t key);
  // Waits for a known fetch (running it here if no worker has begun it) and hands it over;
  // nullptr when the key is not known.
  std::shared_ptr<const Image> Wait(std::uint64_t key);

 private:
  void Work(std::stop_token stop);

  const int threads_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finishedOne_;
  std::deque<std::pair<std::uint64_t, Fetch>> queue_;
  std::unordered_set<std::uint64_t> running_;
  std::unordered_map<std::uint64_t, std::shared_ptr<const Image>> finished_;
  std::vector<std::jthread> workers_;  // last: stopped and joined first
};

}  // namespace engine

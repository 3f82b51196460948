// ArtCacheWriter: writes freshly drawn pictures to the disk cache on a thread of its own, so the
// thread that drew a picture (often the main thread, inside the first tick of a first launch)
// does not also wait for its compression and its file. A picture waiting to be written is still
// handed out by Pending, so asking for it again meanwhile never draws it twice. Whatever is queued
// when the writer goes is written first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

#include "engine/art/art_cache.h"
#include "engine/art/image.h"

namespace engine {

class ArtCacheWriter {
 public:
  explicit ArtCacheWriter(const ArtCache& cache) : cache_(cache) {}
  ~ArtCacheWriter();
  ArtCacheWriter(const ArtCacheWriter&) = delete;
  ArtCacheWriter& operator=(const ArtCacheWriter&) = delete;

  void Add(const ArtKey& key, std::shared_ptr<const Image> image);
  // The picture queued under the key and not yet written; nullptr otherwise.
  std::shared_ptr<const Image> Pending(const ArtKey& key) const;
  // Waits until everything queued so far is on disk.
  void Flush();

 private:
  void Work(std::stop_token stop);

  const ArtCache& cache_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable written_;
  std::deque<std::uint64_t> queue_;
  std::unordered_map<std::uint64_t, std::shared_ptr<const Image>> pending_;
  bool writing_ = false;
  std::jthread worker_;  // last: stopped and joined first
};

}  // namespace engine

/*
 * Passes pictures to one worker through a queue of key hashes and a map that holds the images,
 * both guarded by mutex_. Add fills them, Pending reads the map, and Work stores one picture at a
 * time, oldest first, with the lock released.
 */
#include "engine/art/art_cache_writer.h"

namespace engine {

ArtCacheWriter::~ArtCacheWriter() {
  Flush();
  if (worker_.joinable()) {
    worker_.request_stop();
    wake_.notify_all();
    worker_.join();
  }
}

void ArtCacheWriter::Add(const ArtKey& key, std::shared_ptr<const Image> image) {
  if (!image) return;
  {
    std::lock_guard lock(mutex_);
    // A key still waiting or being written is not queued twice.
    if (!pending_.emplace(key.hash, std::move(image)).second) return;
    queue_.push_back(key.hash);
    // Started on first use: a library that only reads its cache never starts a thread.
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
  }
  wake_.notify_one();
}

std::shared_ptr<const Image> ArtCacheWriter::Pending(const ArtKey& key) const {
  std::lock_guard lock(mutex_);
  const auto found = pending_.find(key.hash);
  return found == pending_.end() ? nullptr : found->second;
}

void ArtCacheWriter::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last picture has left it while its file is still being
  // written.
  written_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void ArtCacheWriter::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, stop, [this] { return !queue_.empty(); });
    if (queue_.empty()) return;  // stopped with nothing left to write
    const std::uint64_t hash = queue_.front();
    queue_.pop_front();
    const std::shared_ptr<const Image> image = pending_.at(hash);
    writing_ = true;
    lock.unlock();
    cache_.Store(ArtKey{hash}, *image);
    lock.lock();
    writing_ = false;
    // Erased only after Store returns, so Pending answers during the write; a failed write is
    // dropped too, not retried.
    pending_.erase(hash);
    written_.notify_all();
  }
}

}  // namespace engine

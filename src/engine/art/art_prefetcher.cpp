/*
 * Runs fetches on a few background threads and keeps each result until it is taken. A key moves
 * from queue_ to running_ to finished_, each step under mutex_, so Add and Has cannot miss one
 * between two stages. The fetch itself runs with the lock released.
 */
#include "engine/art/art_prefetcher.h"

#include <algorithm>

namespace engine {

ArtPrefetcher::~ArtPrefetcher() {
  {
    std::lock_guard lock(mutex_);
    // The workers' wait keeps returning true while jobs remain, even after a stop request, so
    // without this they would work through the whole queue first.
    queue_.clear();
  }
  for (std::jthread& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins: a running fetch still finishes with the library it reads
}

void ArtPrefetcher::Add(std::uint64_t key, Fetch fetch) {
  {
    std::lock_guard lock(mutex_);
    const bool known =
        running_.contains(key) || finished_.contains(key) ||
        std::ranges::any_of(queue_, [&](const auto& job) { return job.first == key; });
    if (known) return;
    queue_.emplace_back(key, std::move(fetch));
    // Threads start one per accepted job up to the limit: with threads_ at 2, the third Add starts
    // none.
    if (workers_.size() < static_cast<size_t>(threads_)) {
      workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
  }
  wake_.notify_one();
}

bool ArtPrefetcher::Has(std::uint64_t key) const {
  std::lock_guard lock(mutex_);
  return running_.contains(key) || finished_.contains(key) ||
         std::ranges::any_of(queue_, [&](const auto& job) { return job.first == key; });
}

std::shared_ptr<const Image> ArtPrefetcher::TakeIfDone(std::uint64_t key) {
  std::lock_guard lock(mutex_);
  const auto it = finished_.find(key);
  if (it == finished_.end()) return nullptr;
  std::shared_ptr<const Image> image = std::move(it->second);
  finished_.erase(it);
  return image;
}

std::shared_ptr<const Image> ArtPrefetcher::Wait(std::uint64_t key) {
  std::unique_lock lock(mutex_);
  // Still queued: run it here rather than wait behind the others.
  if (const auto it =
          std::ranges::find_if(queue_, [&](const auto& job) { return job.first == key; });
      it != queue_.end()) {
    Fetch fetch = std::move(it->second);
    queue_.erase(it);
    lock.unlock();
    // This result goes straight to the caller and never enters finished_, so the key is unknown
    // here afterwards.
    return fetch();
  }
  finishedOne_.wait(lock, [&] { return !running_.contains(key); });
  const auto it = finished_.find(key);
  // Reached when the key was never added or its result was already taken.
  if (it == finished_.end()) return nullptr;
  std::shared_ptr<const Image> image = std::move(it->second);
  finished_.erase(it);
  return image;
}

void ArtPrefetcher::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return !queue_.empty(); })) {
    auto [key, fetch] = std::move(queue_.front());
    queue_.pop_front();
    running_.insert(key);
    lock.unlock();
    std::shared_ptr<const Image> image = fetch();
    lock.lock();
    running_.erase(key);
    finished_[key] = std::move(image);
    // Waiters may want different keys, so all of them are woken to check their own.
    finishedOne_.notify_all();
  }
}

}  // namespace engine

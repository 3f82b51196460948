// The browser's ArtPrefetcher: the page has one thread, so nothing is fetched in the background.
// Fetches wait in the queue until the picture is asked for, and are then run at once: a picture
// the game stops wanting is never drawn, and one it asks for costs what it would have anyway.
#include <algorithm>

#include "engine/art/art_prefetcher.h"

namespace engine {

ArtPrefetcher::~ArtPrefetcher() = default;

void ArtPrefetcher::Add(std::uint64_t key, Fetch fetch) {
  if (Has(key)) return;
  queue_.emplace_back(key, std::move(fetch));
}

bool ArtPrefetcher::Has(std::uint64_t key) const {
  return finished_.contains(key) ||
         std::ranges::any_of(queue_, [&](const auto& job) { return job.first == key; });
}

std::shared_ptr<const Image> ArtPrefetcher::TakeIfDone(std::uint64_t key) {
  return Wait(key);
}

std::shared_ptr<const Image> ArtPrefetcher::Wait(std::uint64_t key) {
  if (const auto it = finished_.find(key); it != finished_.end()) {
    std::shared_ptr<const Image> image = std::move(it->second);
    finished_.erase(it);
    return image;
  }
  const auto it = std::ranges::find_if(queue_, [&](const auto& job) { return job.first == key; });
  if (it == queue_.end()) return nullptr;
  Fetch fetch = std::move(it->second);
  queue_.erase(it);
  return fetch();
}

void ArtPrefetcher::Work(std::stop_token) {}

}  // namespace engine

#include "engine/ui/ui_text_cache.h"

#include "engine/render/texture_store.h"

namespace engine {

UiTextCache::~UiTextCache() {
  // Whoever owns the cache decides whether the store is still there; by default it is not
  // touched.
  Forget();
}

void UiTextCache::Forget() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
  store_ = nullptr;
}

void UiTextCache::Clear() {
  if (store_) {
    for (const Entry& e : entries_) store_->Release(e.handle);
  }
  Forget();
}

TextureHandle UiTextCache::Get(TextureStore& store, std::string_view text, const TextStyle& style) {
  if (&store != store_) {
    Forget();
    store_ = &store;
  }
  std::string key = "ui:text:" + style.Key();
  key += '\x1f';
  key += text;
  if (const auto it = index_.find(key); it != index_.end()) {
    if (store.Get(it->second->handle)) {
      entries_.splice(entries_.begin(), entries_, it->second);
      return it->second->handle;
    }
    bytes_ -= it->second->bytes;
    entries_.erase(it->second);
    index_.erase(it);
  }
  const Image image = renderer_.Render(text, style);
  if (image.Empty()) return {};
  const TextureHandle handle = store.Create(image, key);
  if (!handle.Valid()) return {};
  const size_t size = image.rgba.size();
  // Keep at least the newest: a label larger than the budget must still show.
  while (!entries_.empty() && bytes_ + size > maxBytes_) {
    store.Release(entries_.back().handle);
    bytes_ -= entries_.back().bytes;
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{std::move(key), handle, size});
  index_.emplace(entries_.front().key, entries_.begin());
  bytes_ += size;
  return handle;
}

}  // namespace engine

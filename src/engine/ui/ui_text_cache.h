// UiTextCache: rendered labels as textures of one texture store, the least recently used
// released once they hold more than a budget of pixel bytes, so a readout that changes every
// frame does not pile up textures. Unlike the text module's TextTextures it can let go of a store
// without touching it (Forget), for when the renderer is detached and may already be gone.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture_handle.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"

namespace engine {

class TextureStore;

class UiTextCache {
 public:
  explicit UiTextCache(TextRenderer& renderer, size_t maxBytes = 24 * 1024 * 1024)
      : renderer_(renderer), maxBytes_(maxBytes) {}
  // A new budget, kept from the next label made on.
  void SetMaxBytes(size_t maxBytes) { maxBytes_ = maxBytes; }
  ~UiTextCache();
  UiTextCache(const UiTextCache&) = delete;
  UiTextCache& operator=(const UiTextCache&) = delete;

  // The text in store (switching to that store forgets the old one's textures unreleased).
  // Invalid for text with nothing to draw.
  TextureHandle Get(TextureStore& store, std::string_view text, const TextStyle& style);
  // Drops every entry without touching the store they were made in.
  void Forget();
  // Releases every texture in the store they were made in, which must still be alive.
  void Clear();
  const TextureStore* Store() const { return store_; }
  size_t Count() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    TextureHandle handle;
    size_t bytes = 0;
  };

  TextRenderer& renderer_;
  size_t maxBytes_;
  size_t bytes_ = 0;
  TextureStore* store_ = nullptr;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace engine

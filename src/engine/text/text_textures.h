// Rendered strings as textures of one renderer. A label asks for its text every frame; the texture
// is drawn and uploaded only when that text and style were not shown lately. The least recently
// used textures are released once they hold more than the budget of pixel bytes, so a readout
// that changes every frame does not pile up textures. Do not keep the handles across frames: ask
// again, as an evicted texture's handle reads as missing.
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

class TextTextures {
 public:
  TextTextures(TextRenderer& renderer, TextureStore& store, size_t maxBytes = 32 * 1024 * 1024);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // Invalid when there is nothing to draw (empty text, missing font).
  TextureHandle Get(std::string_view text, const TextStyle& style);
  size_t Count() const { return entries.size(); }
  size_t Bytes() const { return bytes; }

 private:
  struct Entry {
    std::string key;
    TextureHandle handle;
    size_t bytes = 0;
  };

  TextRenderer& renderer;
  TextureStore& store;
  size_t maxBytes;
  size_t bytes = 0;
  std::list<Entry> entries;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
};

}  // namespace engine

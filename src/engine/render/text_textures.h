// Text as textures, made once per string and style and kept while it is in use, so a label that
// shows the same words frame after frame costs one upload, not one per frame. Bounded by the pixels
// it holds; the least recently drawn strings are released first. Interface labels and world text
// both draw from here.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture_handle.h"
#include "engine/render/texture_store.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextTexture {
  TextureHandle texture;  // invalid when there is nothing to draw
  int width = 0;          // pixels, as rendered
  int height = 0;
};

class TextTextures {
 public:
  TextTextures(TextRenderer& text, TextureStore& store, size_t maxPixels = 4 * 1024 * 1024);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  TextTexture Get(std::string_view text, const TextStyle& style);

  size_t Count() const { return entries.size(); }
  size_t Pixels() const { return pixels; }
  // Textures made so far (misses), for checking that steady text is not re-made.
  size_t Uploads() const { return uploads; }

 private:
  struct Entry {
    std::string key;
    TextTexture texture;
  };
  void EvictFor(size_t incoming);

  TextRenderer& text;
  TextureStore& store;
  size_t maxPixels;
  size_t pixels = 0;
  size_t uploads = 0;
  std::list<Entry> entries;  // most recently drawn first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
};

}  // namespace engine

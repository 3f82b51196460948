// Rendered strings kept for reuse, keyed by text and style (font, size, colour, outline, alignment,
// wrap), so a HUD readout that shows the same value frame after frame is drawn once. Bounded by
// the bytes of pixels it holds; the least recently used strings go first.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/art/image.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"

namespace engine {

class TextCache {
 public:
  explicit TextCache(TextRenderer& renderer, size_t maxBytes = 16 * 1024 * 1024);

  // Never null; empty when there is nothing to draw. A picture larger than the whole budget is
  // handed out but not kept.
  std::shared_ptr<const Image> Get(std::string_view text, const TextStyle& style);

  size_t Bytes() const { return bytes; }
  size_t Count() const { return entries.size(); }
  int Hits() const { return hits; }
  int Misses() const { return misses; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const Image> image;
  };
  static std::string KeyOf(std::string_view text, const TextStyle& style);

  TextRenderer& renderer;
  size_t maxBytes;
  size_t bytes = 0;
  int hits = 0;
  int misses = 0;
  std::list<Entry> entries;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index;  // views into keys
};

}  // namespace engine

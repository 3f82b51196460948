// How a piece of text looks: font weight and size, fill colour, an outline drawn under the fill,
// how lines line up and where they wrap. Part of every text cache key.
#pragma once

#include <string>

#include "engine/art/rgba8.h"
#include "engine/text/font_finder.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  FontWeight weight = FontWeight::Regular;
  int size = 32;  // pixels per em
  Rgba8 colour{255, 255, 255, 255};
  int outline = 0;                             // pixels around every glyph; 0 for none
  Rgba8 outlineColour{0x2B, 0x2B, 0x2B, 255};  // the art direction's outline ink
  HAlign align = HAlign::Left;                 // of the lines within the block
  int wrapWidth = 0;                           // wrap lines wider than this (pixels); 0 never wraps

  // A stable spelling of every field, for cache keys.
  std::string Key() const;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine

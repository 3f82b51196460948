// Draws text into straight-RGBA `Image`s with SDL_ttf: colour, an outline under the fill, lines
// aligned within the block, wrapping, and placement in a box. No renderer is involved, so text
// works (and is tested) headless; uploading the pixels is the renderer's business.
#pragma once

#include <string_view>

#include "engine/art/image.h"
#include "engine/text/font_library.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextSize {
  int width = 0;
  int height = 0;
};

class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts(fonts) {}

  // The text as one block as wide as its widest line: lines split at '\n' and wrapped at the
  // style's wrap width, each placed by the style's alignment. Empty for text with nothing to draw
  // or when the font is missing (logged by the font library).
  Image Render(std::string_view text, const TextStyle& style);
  // Exactly `boxWidth` x `boxHeight`: the block wrapped to the box (unless the style wraps
  // narrower), aligned by the style horizontally and by `vertical`; what does not fit is cut.
  Image RenderInBox(std::string_view text, const TextStyle& style, int boxWidth, int boxHeight,
                    VAlign vertical);
  // The size Render gives, without drawing.
  TextSize Measure(std::string_view text, const TextStyle& style);
  // Distance from one line's top to the next one's.
  int LineSkip(const TextStyle& style);

 private:
  struct Block;
  bool Layout(std::string_view text, const TextStyle& style, Block& block);
  Image RenderLine(const std::string& line, const TextStyle& style);

  FontLibrary& fonts;
};

}  // namespace engine

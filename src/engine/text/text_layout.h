// Laying text out without drawing it: breaking it into lines that fit a width, and placing a block
// inside a box. Measuring is passed in, so the rules are the same for any font and testable alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

struct TextPoint {
  int x = 0;
  int y = 0;
};

// The top-left corner of `content` placed in a box of `box` size by the two alignments (may be
// negative when the content is larger than the box). Centring rounds towards the top left.
TextPoint AlignInBox(int contentWidth, int contentHeight, int boxWidth, int boxHeight,
                     HAlign horizontal, VAlign vertical);

// The lines of `text`: a new line at every '\n', and, when `maxWidth` > 0, at the last space that
// keeps a line within `maxWidth` as `measure` (pixels of a string) reports it. A word wider than
// `maxWidth` on its own is broken between characters (never inside a UTF-8 sequence).
std::vector<std::string> WrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& measure);

}  // namespace engine

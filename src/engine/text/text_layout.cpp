/*
 * Breaks text into lines and places a content box inside a larger one. Widths come from the
 * caller's measure function, so the code needs no font. Text is split at newlines first, then each
 * paragraph is wrapped at spaces, and a word too wide for a line is cut between UTF-8 characters.
 */
#include "engine/text/text_layout.h"

namespace engine {

namespace {

// Bytes in the UTF-8 sequence starting at text[i] (continuation bytes are 10xxxxxx).
size_t SequenceLength(std::string_view text, size_t i) {
  size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Fills lines greedily, measuring the whole candidate line each time rather than adding up word
// widths. With one unit per character and a width of 5, "ab cd efghijk" gives "ab cd", "efghi",
// "jk".
void WrapParagraph(std::string_view paragraph, int maxWidth,
                   const std::function<int(std::string_view)>& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  // Tells an empty line that already holds an empty word from one not yet begun, so leading and
  // repeated spaces are kept.
  bool lineStarted = false;
  size_t start = 0;
  // The `<=` lets an empty paragraph run once and yield one empty line, and keeps a trailing
  // space.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    std::string candidate = lineStarted ? line + ' ' + std::string(word) : std::string(word);
    if (measure(candidate) <= maxWidth) {
      line = std::move(candidate);
      lineStarted = true;
      continue;
    }
    if (lineStarted) lines.push_back(std::move(line));
    // Gives the moved-from string a known empty value before it is reused.
    line.clear();
    lineStarted = true;
    if (measure(word) <= maxWidth) {
      line = std::string(word);
      continue;
    }
    // Too wide even alone: cut between characters, at least one per line.
    for (size_t i = 0; i < word.size();) {
      const size_t n = SequenceLength(word, i);
      std::string longer = line + std::string(word.substr(i, n));
      // The check for an empty line lets a character wider than maxWidth through, so each pass
      // makes progress. The last piece stays in `line`, where the next word may join it.
      if (!line.empty() && measure(longer) > maxWidth) {
        lines.push_back(std::move(line));
        line = std::string(word.substr(i, n));
      } else {
        line = std::move(longer);
      }
      i += n;
    }
  }
  lines.push_back(std::move(line));
}

// Half, rounded down also for negative numbers, so centring always leans to the top left.
int HalfDown(int v) {
  // Plain division rounds towards zero: -3 / 2 is -1, while this gives -2.
  return v >= 0 ? v / 2 : (v - 1) / 2;
}

}  // namespace

TextPoint AlignInBox(int contentWidth, int contentHeight, int boxWidth, int boxHeight,
                     HAlign horizontal, VAlign vertical) {
  TextPoint p;
  // Negative when the content is larger than the box; the content then sticks out instead of being
  // clamped.
  const int spareX = boxWidth - contentWidth, spareY = boxHeight - contentHeight;
  p.x = horizontal == HAlign::Left ? 0 : horizontal == HAlign::Centre ? HalfDown(spareX) : spareX;
  p.y = vertical == VAlign::Top ? 0 : vertical == VAlign::Middle ? HalfDown(spareY) : spareY;
  return p;
}

// A maxWidth of zero or less turns wrapping off and splits only at newlines. Empty text gives one
// empty line, and "a\n" gives two, the second empty.
std::vector<std::string> WrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (maxWidth > 0) {
      WrapParagraph(paragraph, maxWidth, measure, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine

// Utf8Text: text from outside (a save file another device wrote, a byte flipped on disk) may hold
// bytes that are not UTF-8. Such text is repaired the way a standard UTF-8 decoder reads it, so
// the rest of the game (JSON, the backend, the screen) only ever meets well-formed text.
#pragma once

#include <string>
#include <string_view>

namespace handhold {

class Utf8Text {
 public:
  // True when text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
  // surrogates, nothing above U+10FFFF, no sequence cut short.
  static bool IsWellFormed(std::string_view text);
  // text with every ill-formed part replaced by U+FFFD. A part is the longest start of a valid
  // sequence that the next byte does not continue, or else one byte; so "\xE2\x82" + "A" becomes
  // U+FFFD "A" and "\xFF\xFF" two U+FFFD. Well-formed text comes back unchanged.
  static std::string Repaired(std::string_view text);
};

}  // namespace handhold

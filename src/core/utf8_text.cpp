#include "core/utf8_text.h"

#include <cstdint>

namespace handhold {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed sequence at text[i], or 0 when it is ill-formed; `part` is then how
// many bytes the one replacement character stands for.
size_t SequenceAt(std::string_view text, size_t i, size_t& part) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  part = 1;
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80;  // allowed range of the second byte; later ones are always 80..BF
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) return 0;
    const uint8_t b = byte(i + k);
    const bool fits = k == 1 ? b >= low && b <= high : b >= 0x80 && b <= 0xBF;
    if (!fits) return 0;
    part = k + 1;
  }
  return length;
}

}  // namespace

bool Utf8Text::IsWellFormed(std::string_view text) {
  size_t part = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceAt(text, i, part);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Utf8Text::Repaired(std::string_view text) {
  if (IsWellFormed(text)) return std::string(text);
  std::string result;
  result.reserve(text.size() + 8);
  size_t part = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceAt(text, i, part);
    if (length == 0) {
      result += kReplacement;
      i += part;
    } else {
      result.append(text.substr(i, length));
      i += length;
    }
  }
  return result;
}

}  // namespace handhold

/*
 * Scans the text once from the front, copying printable ASCII and whole UTF-8 sequences and
 * writing every other byte as an escape. A backslash is doubled, so a literal \x0a in the input
 * cannot be mistaken for an escaped newline.
 */
#include "backend/protocol/log_text.h"

#include <fmt/format.h>

namespace handhold::backend {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 if it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // Only the second byte's range depends on the lead: E0 80 would be an overlong form and F4 90
  // would lie above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string LogSafe(std::string_view text, std::size_t maxBytes) {
  std::string safe;
  const bool cut = text.size() > maxBytes;
  // The limit counts input bytes, so escapes can make the result longer. A character split by the
  // cut fails the length check below and its remaining bytes are escaped.
  if (cut) text = text.substr(0, maxBytes);
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      safe += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      // C1 controls (U+0080 to U+009F) are escaped like the others.
      const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      if (length > 0 && !c1) {
        safe.append(text.substr(i, length));
        i += length;
        continue;
      }
    }
    // Only one byte is consumed, so the scan picks up again at the next valid character; C2 85
    // comes out as \xc2\x85.
    safe += c == '\\' ? std::string("\\\\") : fmt::format("\\x{:02x}", c);
    ++i;
  }
  if (cut) safe += "...";
  return safe;
}

}  // namespace handhold::backend

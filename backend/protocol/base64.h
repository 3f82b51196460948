// Base64 (RFC 4648, with padding) for bytes the JSON protocol carries as text: a climb's replay and
// its track.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace handhold::backend {

std::string EncodeBase64(std::string_view bytes);
// Empty for text that is not padded base64 (whitespace included).
std::optional<std::string> DecodeBase64(std::string_view text);
// The bytes `length` characters of base64 hold at most.
constexpr std::size_t Base64DecodedBound(std::size_t length) {
  return length / 4 * 3;
}
constexpr std::size_t Base64EncodedLength(std::size_t bytes) {
  return (bytes + 2) / 3 * 4;
}

}  // namespace handhold::backend

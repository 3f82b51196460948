// Base64 in the browser build, which has no OpenSSL: the page's btoa and atob (base64_web.js).
// atob is more lenient than the protocol (it takes whitespace and missing padding), so the text
// is checked here first, as the desktop's decoder does.
#include <algorithm>

#include "backend/protocol/base64.h"

extern "C" {
int handhold_base64_encode(const char* bytes, int length, char* out);
int handhold_base64_decode(const char* text, int length, char* out);
}

namespace handhold::backend {

std::string EncodeBase64(std::string_view bytes) {
  std::string out(Base64EncodedLength(bytes.size()), '\0');
  const int n = handhold_base64_encode(bytes.data(), static_cast<int>(bytes.size()), out.data());
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const auto isAlphabet = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
  };
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  const std::string_view body = text.substr(0, text.size() - padding);
  if (!std::all_of(body.begin(), body.end(), isAlphabet)) return std::nullopt;
  std::string out(Base64DecodedBound(text.size()), '\0');
  const int n = handhold_base64_decode(text.data(), static_cast<int>(text.size()), out.data());
  if (n < 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(n));
  return out;
}

}  // namespace handhold::backend

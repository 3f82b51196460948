/*
 * Converts raw bytes to padded base64 and back through OpenSSL's block functions. The decoder
 * tests length and whitespace before the OpenSSL call and the place of the padding after it, then
 * trims the buffer to the bytes really carried.
 */
#include "backend/protocol/base64.h"

#include <openssl/evp.h>

namespace handhold::backend {

std::string EncodeBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 4 input bytes need 8
  // characters plus 1.
  std::string out(Base64EncodedLength(bytes.size()) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // OpenSSL skips whitespace at either end; the protocol carries none.
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return std::nullopt;
  }
  std::string out(Base64DecodedBound(text.size()) + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  // Padding anywhere but the end is no base64.
  if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) {
    return std::nullopt;
  }
  // "TQ==" decodes to n = 3 with padding 2, which leaves the single byte "M".
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

}  // namespace handhold::backend

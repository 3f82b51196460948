/*
 * Wraps OpenSSL to make SHA-256 digests, compare them and cut a short lookup key from one.
 */
#include "backend/service/secure_hash.h"

#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace handhold::backend {

Digest Sha256(std::string_view data) {
  Digest digest{};
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
  return digest;
}

bool ConstantTimeEqual(const Digest& a, const Digest& b) {
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::uint64_t DigestPrefix(const Digest& digest) {
  std::uint64_t prefix = 0;
  // The bytes are read in the machine's own order, so the number differs between little-endian and
  // big-endian hosts.
  std::memcpy(&prefix, digest.data(), sizeof prefix);
  return prefix;
}

}  // namespace handhold::backend

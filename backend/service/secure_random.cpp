/*
 * Fills buffers from the kernel's random source and spells random bytes as hex.
 */
#include "backend/service/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <spdlog/spdlog.h>

namespace handhold::backend {

void FillSecureRandom(void* out, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  std::size_t filled = 0;
  // getrandom may return fewer bytes than asked or be interrupted by a signal (EINTR), so the loop
  // goes on from what is already filled.
  while (filled < size) {
    const ssize_t got = getrandom(bytes + filled, size - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      spdlog::critical("getrandom failed (errno {}); cannot make secure tickets", errno);
      std::abort();
    }
    filled += static_cast<std::size_t>(got);
  }
}

std::string RandomHex(std::size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::vector<unsigned char> raw(bytes);
  FillSecureRandom(raw.data(), raw.size());
  std::string text;
  text.reserve(bytes * 2);
  for (unsigned char b : raw) {
    // High four bits first: 0x3F becomes "3f".
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

}  // namespace handhold::backend

/*
 * Hashes bytes in shrinking strides, 32 then 8 then 1, and scrambles the result. Changing a
 * constant, a rotation or the order of steps changes the hash of the same data.
 */
#include "engine/art/hash64.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

// Copied because p need not be aligned for a 64-bit load; the word has the machine's byte order.
std::uint64_t Read64(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
  lane += word * kPrime2;
  lane = std::rotl(lane, 31);
  return lane * kPrime1;
}

std::uint64_t Avalanche(std::uint64_t h) {
  // Multiplication carries only upwards, so the shifts bring high bits back down.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

std::uint64_t Hash64(const void* data, size_t size, std::uint64_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  const unsigned char* end = p + size;
  // Four independent lanes keep the multiplier busy on big pixel buffers.
  std::uint64_t lanes[4] = {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
  // A block of 45 bytes takes one round here, one 8-byte word and five single bytes.
  for (; end - p >= 32; p += 32) {
    for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], Read64(p + 8 * i));
  }
  std::uint64_t h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                    std::rotl(lanes[3], 18) + size;
  for (; end - p >= 8; p += 8) h = std::rotl(h ^ Round(0, Read64(p)), 27) * kPrime1 + kPrime2;
  for (; p < end; ++p) h = std::rotl(h ^ (*p * kPrime1), 11) * kPrime2;
  return Avalanche(h);
}

}  // namespace engine

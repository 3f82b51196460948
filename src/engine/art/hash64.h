// A fast, stable 64-bit hash for cache keys and for checking that cached pixels came back intact.
// Not cryptographic; it only has to be the same on every run and spread well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

std::uint64_t Hash64(const void* data, size_t size, std::uint64_t seed = 0);

inline std::uint64_t Hash64(std::string_view text, std::uint64_t seed = 0) {
  return Hash64(text.data(), text.size(), seed);
}

}  // namespace engine

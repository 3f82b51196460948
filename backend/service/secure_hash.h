// SHA-256 digests and constant-time comparison: session tickets and custom ids are kept only as
// digests, so a copy of the database lets no one log in as a player.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace handhold::backend {

using Digest = std::array<std::uint8_t, 32>;

Digest Sha256(std::string_view data);

// Compares without an early exit, so timing tells nothing about where two digests differ.
bool ConstantTimeEqual(const Digest& a, const Digest& b);

// The first eight bytes of a digest: a lookup key, never a proof on its own.
std::uint64_t DigestPrefix(const Digest& digest);

}  // namespace handhold::backend

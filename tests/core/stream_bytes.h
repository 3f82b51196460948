// StreamBytes: spells out an object stream byte by byte, so fixtures are written from the file
// layout itself rather than by the code under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace handhold::test {

class StreamBytes {
 public:
  StreamBytes& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBytes& I32(int32_t v) { return Le(static_cast<uint32_t>(v), 4); }
  StreamBytes& U64(uint64_t v) { return Le(v, 8); }
  StreamBytes& F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return Le(bits, 4);
  }
  // A length-prefixed string: the length seven bits at a time, low bits first, the top bit of each
  // byte set when another follows (a 128-byte string is prefixed 0x80 0x01).
  StreamBytes& Str(std::string_view s) {
    size_t n = s.size();
    for (; n >= 0x80; n >>= 7) U8(static_cast<uint8_t>(0x80 | (n & 0x7F)));
    U8(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  std::vector<uint8_t> bytes;

 private:
  StreamBytes& Le(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
};

}  // namespace handhold::test

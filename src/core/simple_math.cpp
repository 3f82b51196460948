#include "core/simple_math.h"

#include <cmath>
#include <cstdint>

namespace handhold {

namespace {

// Decodes UTF-8 into UTF-16 code units, calling fold for each: a code point above U+FFFF folds as
// its two surrogates, and each byte that does not start a well-formed sequence folds as one
// U+FFFD, decoding going on at the next byte.
template <typename Fold>
void ForEachUtf16Unit(std::string_view s, Fold fold) {
  size_t i = 0;
  while (i < s.size()) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b0 = byte(i);
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else {
      size_t need = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
      if (need > 0 && i + need <= s.size()) {
        uint32_t value = b0 & (0xFF >> (need + 1));
        bool ok = true;
        for (size_t k = 1; k < need; ++k) {
          if ((byte(i + k) & 0xC0) != 0x80) {
            ok = false;
            break;
          }
          value = (value << 6) | (byte(i + k) & 0x3F);
        }
        bool overlong = (need == 3 && value < 0x800) || (need == 4 && value < 0x10000);
        bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        if (ok && !overlong && !surrogate && value <= 0x10FFFF) {
          cp = value;
          len = need;
        }
      }
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      fold(static_cast<uint16_t>(0xD800 + (cp >> 10)));
      fold(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      fold(static_cast<uint16_t>(cp));
    }
    i += len;
  }
}

}  // namespace

bool SimpleMath::FastApproximately(float a, float b, float threshold) {
  return std::fabs(a - b) <= threshold;
}

float SimpleMath::Map(float newRangeMin, float NewRangeMax, float currentRangeMin,
                      float currentRangeMax, float currentRangeValue) {
  if (currentRangeValue <= currentRangeMin) return newRangeMin;
  if (currentRangeValue >= currentRangeMax) return NewRangeMax;
  return newRangeMin + (NewRangeMax - newRangeMin) * (currentRangeValue - currentRangeMin) /
                           (currentRangeMax - currentRangeMin);
}

int32_t SimpleMath::GetIntSeedFromString(std::string_view seedString) {
  // Unsigned arithmetic wraps like the 32-bit two's-complement maths the seed is defined by.
  uint32_t r = 0;
  ForEachUtf16Unit(seedString, [&r](uint16_t unit) {
    uint32_t c = unit;
    auto v = static_cast<int32_t>((c * c + r) * c);
    r = v < 100000001 ? static_cast<uint32_t>(v) : static_cast<uint32_t>(v / 100);
  });
  return static_cast<int32_t>(r);
}

}  // namespace handhold

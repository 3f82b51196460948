// SeededRandom: Knuth's subtractive generator with the seeding and draw rules every player's copy
// of the game must share, so that the same seed gives the same mountain on every device. All
// arithmetic is signed 32-bit and wraps modulo 2^32 on overflow, and a negative table entry or draw
// has 2147483647 added once; any other rounding or range would give another mountain.
#pragma once

#include <array>
#include <cstdint>

namespace handhold {

class SeededRandom {
 public:
  // Seeded from the millisecond tick count: not repeatable, which is why every run re-seeds.
  SeededRandom();
  explicit SeededRandom(int32_t seed);

  // Next raw value in [0, 2147483647), before scaling.
  int32_t InternalSample();
  // Next value in [0, 1).
  double Sample();

  // Integer in [min, max): floor(sample * (max - min)) + min, one sample per draw.
  int32_t NextInt(int32_t min, int32_t max);
  // Single-precision float from min towards max: (max - min) * float(sample) + min.
  float NextFloat(float min, float max);
  bool NextBool() { return NextInt(0, 2) > 0; }

  friend bool operator==(const SeededRandom&, const SeededRandom&) = default;

 private:
  void Seed(int32_t seed);

  std::array<int32_t, 56> seedArray{};
  int32_t inext = 0;
  int32_t inextp = 0;
};

}  // namespace handhold

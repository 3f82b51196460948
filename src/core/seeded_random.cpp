/*
 * Turns an integer seed into a 55-entry table and draws from it by subtraction. Seed fills and
 * mixes the table and places two cursors; InternalSample moves both, subtracts the entries they
 * reach and stores the difference back. Sample scales that to a fraction, from which NextInt and
 * NextFloat take one per draw.
 */
#include "core/seeded_random.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace handhold {

namespace {

constexpr int32_t kMBig = 2147483647;
constexpr int32_t kMSeed = 161803398;

// The generator's subtractions wrap modulo 2^32 (two's complement); C++ signed overflow is
// undefined, so they go through unsigned arithmetic.
int32_t WrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t TickCount() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

}  // namespace

SeededRandom::SeededRandom() {
  Seed(TickCount());
}

SeededRandom::SeededRandom(int32_t seed) {
  Seed(seed);
}

void SeededRandom::Seed(int32_t seed) {
  // INT32_MIN has no positive counterpart, so it seeds as 2147483647. The sign is dropped: 5 and
  // -5 give the same sequence.
  int32_t subtraction = seed == INT32_MIN ? kMBig : std::abs(seed);
  int32_t mj = WrappingSub(kMSeed, subtraction);
  seedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so slots 1 to 54 are filled once each: 21, 42, 8 and so on.
    int ii = (21 * i) % 55;
    seedArray[ii] = mk;
    mk = WrappingSub(mj, mk);
    if (mk < 0) mk += kMBig;
    mj = seedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray[i] = WrappingSub(seedArray[i], seedArray[1 + (i + 30) % 55]);
      if (seedArray[i] < 0) seedArray[i] += kMBig;
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t SeededRandom::InternalSample() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  int32_t r = WrappingSub(seedArray[inext], seedArray[inextp]);
  if (r == kMBig) --r;
  if (r < 0) r += kMBig;
  seedArray[inext] = r;
  return r;
}

double SeededRandom::Sample() {
  return InternalSample() * (1.0 / kMBig);
}

int32_t SeededRandom::NextInt(int32_t min, int32_t max) {
  int64_t range = static_cast<int64_t>(max) - min;
  return static_cast<int32_t>(static_cast<int64_t>(std::floor(Sample() * range)) + min);
}

float SeededRandom::NextFloat(float min, float max) {
  // Rounding to float can lift a sample just under 1 to 1.0.
  float sample = static_cast<float>(Sample());
  return (max - min) * sample + min;
}

}  // namespace handhold

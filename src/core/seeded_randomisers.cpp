/*
 * Turns a base seed and an offset, or a seed string, into one int32 seed and restarts the
 * generators from it. Setting the base seed restarts nothing by itself; SetRandomiserSeedOffset
 * reads it, so the base has to be set first. The re-seeding paths all end in ReseedAll, which also
 * records runSeed. Draws go through Find and advance only the generator it picks.
 */
#include "core/seeded_randomisers.h"

#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/simple_math.h"

namespace handhold {

namespace {

// The seed is x rounded down. Seeds are bounded by halving, so only large negative values can
// leave the int range: they become INT32_MIN (as does NaN), anything above it INT32_MAX, never a
// value wrapped round to the other sign.
int32_t FloorToInt(float x) {
  // Double holds both int32 limits exactly, where float would round INT32_MAX up to 2147483648.
  double floored = std::floor(static_cast<double>(x));
  // Negated because a comparison with NaN is false, which sends NaN down this branch.
  if (!(floored >= static_cast<double>(INT32_MIN))) return INT32_MIN;
  if (floored > static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(floored);
}

// Brings a large positive seed into int32 range: 4.5e9 becomes 2.25e9, then 1.125e9. Negative
// values pass through unchanged.
float HalveBelowLimit(float x) {
  while (x > 2000000000.0f) x = x * 0.5f;
  return x;
}

}  // namespace

void SeededRandomisers::CreateNewRandomNumberGenerator(const std::string& generatorName) {
  if (additionalRandomisers.contains(generatorName)) {
    spdlog::error("You are trying to create a randomiser with a name that already exists. Name:{}",
                  generatorName);
    return;
  }
  // Stays clock-seeded until the next ReseedAll, so a generator that must repeat has to be created
  // before the re-seeding.
  additionalRandomisers.emplace(generatorName, SeededRandom());
}

float SeededRandomisers::GetBaseSeedFromDate(const DateTime& date) {
  return static_cast<float>(date.DayOfYear()) * static_cast<float>(date.Year());
}

void SeededRandomisers::SetRandomiserBaseSeed(const DateTime& currentDate) {
  randomiserBaseSeed = GetBaseSeedFromDate(currentDate);
}

void SeededRandomisers::SetRandomiserBaseSeed(float seedValue) {
  randomiserBaseSeed = seedValue;
}

// The integer is rounded to float here, so above 2^24 neighbouring seeds can merge: 16777217
// becomes 16777216.
void SeededRandomisers::SetRandomiserBaseSeed(std::string_view seedString) {
  randomiserBaseSeed = static_cast<float>(SimpleMath::GetIntSeedFromString(seedString));
}

// With base 202400 and offset 3: 222400, 222397, 222400, then plus 9 gives 222409, too small to
// halve.
float SeededRandomisers::OffsettedSeedValue(float base, int32_t offset) {
  // Every step rounds to single precision; -a then +a does not cancel for large values, and the
  // shared seed depends on that.
  float x = base + 20000.0f;
  x = x - static_cast<float>(offset);
  x = x + static_cast<float>(offset);
  // Squared unsigned so that overflow wraps: offset 50000 gives -1794967296, which can make the
  // seed negative.
  auto square = static_cast<int32_t>(static_cast<uint32_t>(offset) * static_cast<uint32_t>(offset));
  x = x + static_cast<float>(square);
  return HalveBelowLimit(x);
}

int32_t SeededRandomisers::OffsettedSeed(float base, int32_t offset) {
  return FloorToInt(OffsettedSeedValue(base, offset));
}

void SeededRandomisers::SetRandomiserSeedOffset(std::string_view seedOffsetString) {
  SetRandomiserSeedOffset(SimpleMath::GetIntSeedFromString(seedOffsetString));
}

void SeededRandomisers::SetRandomiserSeedOffset(int32_t seedOffset) {
  float x = OffsettedSeedValue(randomiserBaseSeed, seedOffset);
  spdlog::info("Randomiser base seed is: {}", static_cast<double>(randomiserBaseSeed));
  spdlog::info("Randomiser offsetted seed is: {}", static_cast<double>(x));
  ReseedAll(FloorToInt(x));
}

void SeededRandomisers::SetRandomiserFromString(std::string_view seedString) {
  ReseedAll(SimpleMath::GetIntSeedFromString(seedString));
}

// Unlike the base-seed form, this adds neither 20000 nor a square: offset 0.5 with integer 10
// gives 10.5, seed 10.
void SeededRandomisers::SetRandomiserFromStringWithOffset(std::string_view seedString,
                                                          float offset) {
  float x = offset + static_cast<float>(SimpleMath::GetIntSeedFromString(seedString));
  ReseedAll(FloorToInt(HalveBelowLimit(x)));
}

// Every generator gets the same seed, so they all start on the same sequence, but each then
// advances alone: extra draws from one do not shift another. Generators installed by
// LoadRandomiser are replaced too.
void SeededRandomisers::ReseedAll(int32_t seed) {
  runSeed = seed;
  randomiser = SeededRandom(seed);
  for (auto& [name, generator] : additionalRandomisers) generator = SeededRandom(seed);
}

void SeededRandomisers::LoadRandomiser(const SeededRandom& randomiserToLoad,
                                       const std::string& randomiserName) {
  if (randomiserName.empty()) {
    randomiser = randomiserToLoad;
  } else {
    additionalRandomisers.insert_or_assign(randomiserName, randomiserToLoad);
  }
}

// Returns a pointer to the stored generator, not a copy, so that a draw advances it for the next
// caller.
SeededRandom* SeededRandomisers::Find(const std::string& randomiserName) {
  if (randomiserName.empty()) return &randomiser;
  auto it = additionalRandomisers.find(randomiserName);
  if (it != additionalRandomisers.end()) return &it->second;
  spdlog::error("Attempted to access a non existent randomiser with name:{}", randomiserName);
  return nullptr;
}

// The fallback 0 ignores the bounds, so a missing name can give a value below min.
int32_t SeededRandomisers::GetSeededRandomInt(int32_t min, int32_t max,
                                              const std::string& randomiserName) {
  SeededRandom* generator = Find(randomiserName);
  return generator != nullptr ? generator->NextInt(min, max) : 0;
}

float SeededRandomisers::GetSeededRandomFloat(float min, float max,
                                              const std::string& randomiserName) {
  SeededRandom* generator = Find(randomiserName);
  return generator != nullptr ? generator->NextFloat(min, max) : 0.0f;
}

bool SeededRandomisers::GetSeededRandomBool(const std::string& randomiserName) {
  SeededRandom* generator = Find(randomiserName);
  return generator != nullptr ? generator->NextBool() : false;
}

}  // namespace handhold

// SeededRandomisers: the game's seeded generators, the main one and the named ones, and the base
// seed they are re-seeded from at every run start. Re-seeding uses single-precision arithmetic one
// step at a time, exactly as every other copy of the game does, so that all players meet the same
// mountain on the same day. Main exposes one process-wide instance through its static methods.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/seeded_random.h"

namespace handhold {

class SeededRandomisers {
 public:
  // Adds a clock-seeded generator under the name; an existing name is an error and is kept.
  void CreateNewRandomNumberGenerator(const std::string& generatorName);

  // Day of the year (1..366) times the year, in single precision.
  void SetRandomiserBaseSeed(const DateTime& currentDate);
  void SetRandomiserBaseSeed(float seedValue);
  void SetRandomiserBaseSeed(std::string_view seedString);
  float GetRandomiserBaseSeed() const { return randomiserBaseSeed; }
  static float GetBaseSeedFromDate(const DateTime& date);

  // Re-seeds every generator from the base seed and the offset (the game's form).
  void SetRandomiserSeedOffset(std::string_view seedOffsetString);
  void SetRandomiserSeedOffset(int32_t seedOffset);
  // Re-seeds every generator with the string's integer, ignoring the base seed.
  void SetRandomiserFromString(std::string_view seedString);
  // Re-seeds every generator with offset + the string's integer, halved while above 2e9.
  void SetRandomiserFromStringWithOffset(std::string_view seedString, float offset);

  // Installs a generator as the main one (empty name) or under the name.
  void LoadRandomiser(const SeededRandom& randomiserToLoad, const std::string& randomiserName = "");

  // Draws; a name that has no generator logs an error and gives 0, 0.0 or false.
  int32_t GetSeededRandomInt(int32_t min, int32_t max, const std::string& randomiserName = "");
  float GetSeededRandomFloat(float min, float max, const std::string& randomiserName = "");
  bool GetSeededRandomBool(const std::string& randomiserName = "");

  // The seed a re-seeding from base and offset gives, without re-seeding: the halved float and
  // its floor.
  static float OffsettedSeedValue(float base, int32_t offset);
  static int32_t OffsettedSeed(float base, int32_t offset);

  // The main generator, seeded from the clock until the first re-seeding.
  SeededRandom randomiser;
  float randomiserBaseSeed = 0.0f;
  // The seed of the last re-seeding, for what a run seeds beside the generators.
  int32_t runSeed = 0;
  std::map<std::string, SeededRandom, std::less<>> additionalRandomisers;

 private:
  SeededRandom* Find(const std::string& randomiserName);
  void ReseedAll(int32_t seed);
};

}  // namespace handhold

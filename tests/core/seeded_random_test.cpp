// The seeded generators must give exactly these draws on every device: players compare results on
// shared leaderboards, so one differing draw means a different mountain.
#include <array>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "core/date_time.h"
#include "core/seeded_random.h"
#include "core/seeded_randomisers.h"
#include "core/simple_math.h"
#include "engine/log/log_capture.h"

namespace handhold {
namespace {

TEST(SeededRandom, SeedZeroGivesItsKnownFirstRawSamples) {
  SeededRandom generator(0);
  EXPECT_EQ(generator.InternalSample(), 1559595546);
  EXPECT_EQ(generator.InternalSample(), 1755192844);
  EXPECT_EQ(generator.InternalSample(), 1649316166);
}

TEST(SeededRandom, MostNegativeSeedIsTreatedAsMostPositive) {
  SeededRandom a(INT32_MIN), b(INT32_MAX);
  EXPECT_EQ(a, b);
}

TEST(SeededRandom, NegativeSeedMatchesItsMagnitude) {
  // Seeds are folded through |s|, so -s and s share a sequence.
  SeededRandom a(-520648352), b(520648352);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.InternalSample(), b.InternalSample());
}

TEST(SeededRandom, EqualBoundsReturnMinAndStillConsumeASample) {
  SeededRandom drawn(42), oneSampleOn(42);
  EXPECT_EQ(drawn.NextInt(5, 5), 5);
  oneSampleOn.InternalSample();
  EXPECT_EQ(drawn, oneSampleOn);
}

TEST(SimpleMathSeed, StringsGiveTheirKnownIntegers) {
  struct Case {
    const char* text;
    int32_t seed;
  };
  for (Case c :
       {Case{"", 0}, Case{"abc", 3589671}, Case{"Infinite", 3007537}, Case{"FixedHeight", 1698734},
        Case{"Tutorial", 3876693}, Case{"Summit", -1010600036}}) {
    EXPECT_EQ(SimpleMath::GetIntSeedFromString(c.text), c.seed) << c.text;
  }
}

TEST(SimpleMathSeed, FoldsUtf16CodeUnits) {
  // The fold runs over UTF-16 code units, not bytes or code points: "é" is one unit (233), "😀"
  // two (its surrogate pair).
  auto fold = [](std::initializer_list<uint32_t> units) {
    uint32_t r = 0;
    for (uint32_t c : units) {
      auto v = static_cast<int32_t>((c * c + r) * c);
      r = v < 100000001 ? static_cast<uint32_t>(v) : static_cast<uint32_t>(v / 100);
    }
    return static_cast<int32_t>(r);
  };
  EXPECT_EQ(SimpleMath::GetIntSeedFromString("\xC3\xA9"), fold({233}));
  EXPECT_EQ(SimpleMath::GetIntSeedFromString("\xF0\x9F\x98\x80"), fold({0xD83D, 0xDE00}));
}

// 15 March 2024: the base seed, each mode's seed and its first five draws of [0, 100).
TEST(SeededRandomisers, WorkedExampleOfFifteenthMarch2024) {
  struct Case {
    const char* mode;
    int32_t seed;
    std::array<int32_t, 5> draws;
  };
  const Case cases[] = {
      {"Infinite", 77852792, {4, 42, 40, 63, 59}},
      {"FixedHeight", -520648352, {60, 51, 7, 61, 56}},
      {"Tutorial", 658219328, {96, 11, 14, 89, 43}},
  };
  DateTime date = DateTime::FromCivil(2024, 3, 15, 9, 30, 0, DateTimeKind::Local);
  ASSERT_EQ(date.DayOfYear(), 75);
  for (const Case& c : cases) {
    SeededRandomisers randomisers;
    randomisers.SetRandomiserBaseSeed(date);
    ASSERT_EQ(randomisers.GetRandomiserBaseSeed(), 151800.0f);
    int32_t offset = SimpleMath::GetIntSeedFromString(c.mode);
    EXPECT_EQ(SeededRandomisers::OffsettedSeed(151800.0f, offset), c.seed) << c.mode;
    randomisers.SetRandomiserSeedOffset(c.mode);
    for (int32_t expected : c.draws) {
      EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100), expected) << c.mode;
    }
  }
}

TEST(SeededRandomisers, NamedGeneratorsRestartWithTheMainOne) {
  SeededRandomisers randomisers;
  randomisers.CreateNewRandomNumberGenerator("DifficultTerrain");
  randomisers.SetRandomiserBaseSeed(151800.0f);
  randomisers.SetRandomiserSeedOffset("Infinite");
  EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100), 4);
  EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100, "DifficultTerrain"), 4);
  // Draws from one generator leave the other alone.
  EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100, "DifficultTerrain"), 42);
  EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100), 42);
}

TEST(SeededRandomisers, ReseedingWithTheSameStringRepeatsTheSequence) {
  SeededRandomisers randomisers;
  randomisers.SetRandomiserBaseSeed(151800.0f);
  randomisers.SetRandomiserSeedOffset("FixedHeight");
  float first = randomisers.GetSeededRandomFloat(0.0f, 10.0f);
  randomisers.GetSeededRandomBool();
  randomisers.SetRandomiserSeedOffset("FixedHeight");
  EXPECT_EQ(randomisers.GetSeededRandomFloat(0.0f, 10.0f), first);
}

// The float steps of re-seeding: halving only above 2000000000, negatives floored.
TEST(SeededRandomisers, OffsettedSeedArithmetic) {
  struct Case {
    float base;
    int32_t offset;
    int32_t seed;
  };
  const Case cases[] = {
      {3e9f, 0, 1500009984},           // 3000020000 rounds to 3000019968, halved once
      {9e9f, 0, 1125002496},           // halved three times
      {1999980000.0f, 0, 2000000000},  // exactly the limit: not halved
      {1999990000.0f, 0, 1000004992},  // just above: halved
      {-50000.5f, 0, -30001},          // floored, not truncated towards zero
      {-5e9f, 0, INT32_MIN},           // never halved; saturates below the int range
      // An offset large enough that x - a + a does not give x back: the seed of "Summit".
      {151800.0f, -1010600036, 395118080},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeededRandomisers::OffsettedSeed(c.base, c.offset), c.seed) << c.base;
  }
}

TEST(SeededRandomisers, SeedLogLinesAndStringForms) {
  engine::LogCapture log;
  SeededRandomisers randomisers;
  randomisers.SetRandomiserBaseSeed(std::string_view("abc"));
  EXPECT_EQ(randomisers.GetRandomiserBaseSeed(), 3589671.0f);
  randomisers.SetRandomiserSeedOffset("Infinite");
  EXPECT_TRUE(log.Contains("Randomiser base seed is: "));
  EXPECT_TRUE(log.Contains("Randomiser offsetted seed is: "));

  // From a string alone the seed is the string's integer.
  randomisers.SetRandomiserFromString("abc");
  SeededRandom direct(3589671);
  EXPECT_EQ(randomisers.randomiser, direct);
  // With an offset the sum is halved like any other seed.
  randomisers.SetRandomiserFromStringWithOffset("abc", 3e9f);
  SeededRandom halved(1501794816);  // (3e9 + 3589671) in single precision, halved once
  EXPECT_EQ(randomisers.randomiser, halved);
}

TEST(SeededRandomisers, UnknownAndDuplicateNamesAreLoggedAndHarmless) {
  engine::LogCapture log;
  SeededRandomisers randomisers;
  EXPECT_EQ(randomisers.GetSeededRandomInt(0, 100, "Nope"), 0);
  EXPECT_EQ(randomisers.GetSeededRandomFloat(1.0f, 2.0f, "Nope"), 0.0f);
  EXPECT_FALSE(randomisers.GetSeededRandomBool("Nope"));
  EXPECT_EQ(log.Count("Attempted to access a non existent randomiser with name:Nope"), 3);

  randomisers.LoadRandomiser(SeededRandom(7), "DifficultTerrain");
  randomisers.CreateNewRandomNumberGenerator("DifficultTerrain");
  EXPECT_TRUE(
      log.Contains("You are trying to create a randomiser with a name that already exists. "
                   "Name:DifficultTerrain"));
  EXPECT_EQ(randomisers.additionalRandomisers.at("DifficultTerrain"), SeededRandom(7));
}

}  // namespace
}  // namespace handhold

/*
 * Draws ten thousand names from a seeded generator and checks that every one fits the length limit
 * and splits at " Climbing " into a word from each list. A second test pins the sizes and end
 * words of those lists, so an accidental edit to them shows up.
 */
#include "screens/name_generator.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "screens/name_words.h"

namespace handhold {
namespace {

TEST(NameGenerator, TenThousandNamesFitAndAreMadeOfTheTwoLists) {
  const std::set<std::string_view> first(name_words::kFirstWords.begin(),
                                         name_words::kFirstWords.end());
  const std::set<std::string_view> second(name_words::kSecondWords.begin(),
                                          name_words::kSecondWords.end());
  // The fixed seed makes every run draw the same names, so a failure can be repeated.
  NameGenerator generator(1234);
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    const std::string name = generator.GetRandomName();
    // The joining text takes 10 of the 25 characters, leaving 15 for the two words together.
    ASSERT_LE(name.size(), 25u) << name;
    const auto join = name.find(" Climbing ");
    ASSERT_NE(join, std::string::npos) << name;
    EXPECT_TRUE(first.count(std::string_view(name).substr(0, join))) << name;
    // 10 is the length of " Climbing " with both its spaces.
    EXPECT_TRUE(second.count(std::string_view(name).substr(join + 10))) << name;
    seen.insert(name);
  }
  // The longest pairings are drawn again, never offered; plenty of others are.
  EXPECT_EQ(seen.count("Enthusiastic Climbing Grasshopper"), 0u);
  EXPECT_GT(seen.size(), 3000u);
}

TEST(NameGenerator, TheListsAreThoseOfTheGameWithTerrificTwice) {
  EXPECT_EQ(name_words::kFirstWords.size(), 149u);
  EXPECT_EQ(name_words::kSecondWords.size(), 126u);
  EXPECT_EQ(std::count(name_words::kFirstWords.begin(), name_words::kFirstWords.end(), "Terrific"),
            2);
  EXPECT_EQ(name_words::kFirstWords.front(), "Wandering");
  EXPECT_EQ(name_words::kFirstWords.back(), "Zealous");
  EXPECT_EQ(name_words::kSecondWords.front(), "Dog");
  EXPECT_EQ(name_words::kSecondWords.back(), "Wrestler");
}

}  // namespace
}  // namespace handhold

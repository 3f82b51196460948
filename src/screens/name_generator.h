// Player names: an adjective + " Climbing " + a noun, drawn again until it fits in 25 characters.
// Names are cosmetic, so they come from an unseeded source, never the seeded run generators.
#pragma once

#include <random>
#include <string>

namespace handhold {

class NameGenerator {
 public:
  static constexpr std::size_t kMaxLength = 25;
  static constexpr const char* kJoin = " Climbing ";

  NameGenerator();
  // A source of its own for tests that want the same names twice.
  explicit NameGenerator(std::uint32_t seed) : random_(seed) {}

  std::string GetRandomName();

 private:
  std::mt19937 random_;
};

}  // namespace handhold

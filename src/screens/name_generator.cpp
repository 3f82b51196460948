/*
 * Builds a name by rejection: both words are drawn afresh whenever the joined text is too long.
 */
#include "screens/name_generator.h"

#include "screens/name_words.h"

namespace handhold {

NameGenerator::NameGenerator() : random_(std::random_device{}()) {}

std::string NameGenerator::GetRandomName() {
  // The distribution includes both its bounds, hence the last index, not the size.
  std::uniform_int_distribution<std::size_t> first(0, name_words::kFirstWords.size() - 1);
  std::uniform_int_distribution<std::size_t> second(0, name_words::kSecondWords.size() - 1);
  while (true) {
    std::string name(name_words::kFirstWords[first(random_)]);
    name += kJoin;
    name += name_words::kSecondWords[second(random_)];
    if (name.size() <= kMaxLength) return name;
  }
}

}  // namespace handhold

#include "core/vector3_s.h"

#include <fmt/format.h>

namespace handhold {

namespace {

// One decimal place with a comma between each group of three integer digits.
std::string Grouped(float value) {
  std::string text = fmt::format("{:.1f}", value);
  size_t digitsStart = text[0] == '-' ? 1 : 0;
  size_t point = text.find('.');
  if (point == std::string::npos) return text;  // inf or nan
  for (size_t i = point; i > digitsStart + 3; i -= 3) text.insert(i - 3, 1, ',');
  return text;
}

}  // namespace

std::string Vector3S::ToString() const {
  return "{" + Grouped(x) + "," + Grouped(y) + "," + Grouped(z) + "}";
}

}  // namespace handhold

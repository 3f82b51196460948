// The library pieces the web build adds to emscripten's libc++ (cmake/emscripten/include) behave
// as the standard ones the desktop build uses. from_chars is the one with parsing of its own, so
// it gets a table of the inputs the game's score and script readers meet, and the edges where a
// hand-made parser goes wrong. Prints every mismatch, with its case, and exits 1 after any.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

int failures = 0;

void Expect(bool ok, const char* what, std::string_view input) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s for \"%.*s\"\n", what, static_cast<int>(input.size()), input.data());
}

void CheckBase64();  // base64_test.cpp

namespace {

struct FloatCase {
  std::string_view input;
  std::errc error;
  std::size_t consumed;  // characters read
  double value;          // when read
};

void CheckDoubles() {
  const FloatCase cases[] = {
      {"1.5", std::errc{}, 3, 1.5},
      {"-2", std::errc{}, 2, -2.0},
      {"0.25 beats", std::errc{}, 4, 0.25},  // stops at the first character of no number
      {"1e3", std::errc{}, 3, 1000.0},
      {".5", std::errc{}, 2, 0.5},
      {"5.", std::errc{}, 2, 5.0},
      {"1.5e", std::errc{}, 3, 1.5},  // an exponent with no digits is not part of the number
      {"0x10", std::errc{}, 1, 0.0},  // the general format reads no hexadecimal
      {"-0x1", std::errc{}, 2, -0.0},
      {"", std::errc::invalid_argument, 0, 0},
      {"-", std::errc::invalid_argument, 0, 0},
      {"+1", std::errc::invalid_argument, 0, 0},  // no leading plus, unlike strtod
      {" 1", std::errc::invalid_argument, 0, 0},  // no leading space, unlike strtod
      {"x", std::errc::invalid_argument, 0, 0},
      {"inf", std::errc{}, 3, HUGE_VAL},
      {"1e400", std::errc::result_out_of_range, 5, 0},
      {"1e5000", std::errc::result_out_of_range, 6, 0},
  };
  for (const FloatCase& c : cases) {
    double value = -7;
    const auto [ptr, ec] = std::from_chars(c.input.data(), c.input.data() + c.input.size(), value);
    Expect(ec == c.error, "double error", c.input);
    if (ec == std::errc{} || ec == std::errc::result_out_of_range) {
      Expect(static_cast<std::size_t>(ptr - c.input.data()) == c.consumed, "double length",
             c.input);
    } else {
      Expect(ptr == c.input.data(), "double stop on failure", c.input);
    }
    if (ec == std::errc{}) {
      Expect(value == c.value && std::signbit(value) == std::signbit(c.value), "double value",
             c.input);
    } else {
      Expect(value == -7, "double left alone on failure", c.input);
    }
  }
  // Not NUL-terminated: only the range given is read.
  const char digits[] = {'1', '2', '3'};
  double value = 0;
  const auto [ptr, ec] = std::from_chars(digits, digits + 2, value);
  Expect(ec == std::errc{} && value == 12 && ptr == digits + 2, "double within its range", "12|3");
  float single = 0;
  Expect(
      std::from_chars("1e39", std::strchr("1e39", 0), single).ec == std::errc::result_out_of_range,
      "float range", "1e39");
}

void CheckTheRest() {
  Expect(std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u, "bit_cast", "1.0f");
  const std::vector<int> numbers = {3, 1, 3, 2};
  Expect(std::ranges::count(numbers, 3) == 2, "ranges::count", "3 1 3 2");
  Expect(std::ranges::any_of(numbers, [](int n) { return n == 2; }), "ranges::any_of", "2");
  Expect(!std::ranges::any_of(numbers, [](int n) { return n > 3; }), "ranges::any_of", ">3");
  Expect(std::ranges::find(numbers, 2) == numbers.begin() + 3, "ranges::find", "2");
  Expect(std::ranges::find_if(numbers, [](int n) { return n < 3; }) == numbers.begin() + 1,
         "ranges::find_if", "<3");
}

}  // namespace

int main() {
  CheckDoubles();
  CheckTheRest();
  CheckBase64();
  if (failures == 0) std::puts("the web build's library pieces match the standard's");
  return failures == 0 ? 0 : 1;
}

/*
 * Reads single words of a score into MIDI keys, beats and integers. A word must fit as a whole:
 * trailing characters, overflow or a value out of range give an empty result, and the caller words
 * the error. Pitches and fractions are built from the number readers here.
 */
#include "engine/audio/score_tokens.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 17> kDrums{{
    {"kick", 36},
    {"rim", 37},
    {"snare", 38},
    {"clap", 39},
    {"tom3", 43},  // floor tom
    {"hat", 42},
    {"pedalhat", 44},
    {"openhat", 46},
    {"tom2", 47},
    {"tom1", 50},  // high tom
    {"crash", 49},
    {"ride", 51},
    {"bell", 53},
    {"tambourine", 54},
    {"cowbell", 56},
    {"shaker", 70},
    {"triangle", 81},
}};

std::optional<double> ParseNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // std::from_chars for double is locale-free, which matters: scores must read the same anywhere.
  double value = 0.0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // A leading '+' or an overflow fails in from_chars; a minus sign parses and is refused by the
  // last test.
  if (word.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

std::optional<int> ParseKey(std::string_view word) {
  for (const auto& [name, key] : kDrums) {
    if (word == name) return key;
  }
  // No pitch letter is 'n', so a raw key number such as "n60" cannot be mistaken for a note.
  if (word.size() >= 2 && word[0] == 'n') {
    auto key = ParseInt(word.substr(1));
    if (key && *key <= 127) return key;
    return std::nullopt;
  }
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (word.empty() || word[0] < 'a' || word[0] > 'g') return std::nullopt;
  int semitone = kSemitones[word[0] - 'a'];
  std::size_t at = 1;
  if (at < word.size() && word[at] == '#') {
    ++semitone;
    ++at;
  } else if (at < word.size() && word[at] == 'b') {
    --semitone;
    ++at;
  }
  bool negative = at < word.size() && word[at] == '-';
  if (negative) ++at;
  auto octave = ParseInt(word.substr(at));
  if (!octave || *octave > 9) return std::nullopt;
  // Octave -1 starts at key 0, so "c4" is (4 + 1) * 12 + 0 = 60 and "bb2" is 36 + 10 = 46. A
  // semitone of -1 or 12 crosses the octave as it should: "cb4" is 59.
  const int key = ((negative ? -*octave : *octave) + 1) * 12 + semitone;
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

std::optional<double> ParseBeats(std::string_view word) {
  std::optional<double> beats;
  if (auto slash = word.find('/'); slash != std::string_view::npos) {
    auto num = ParseNumber(word.substr(0, slash));
    auto den = ParseNumber(word.substr(slash + 1));
    if (num && den && *den > 0.0) beats = *num / *den;
  } else {
    beats = ParseNumber(word);
  }
  // The negated comparison also refuses NaN, which from_chars accepts as a word; the upper limit
  // refuses infinity.
  if (!beats || !(*beats > 0.0) || *beats > 1024.0) return std::nullopt;
  return beats;
}

}  // namespace engine

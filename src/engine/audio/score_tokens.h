// The words of a score line: pitches ("c4", "f#3", "bb2", "n60"), General MIDI drum names
// ("kick", "snare", "hat", ...) and durations in beats ("1", "0.5", "3/2").
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// MIDI key of a pitch or drum name; empty when the word is neither or is out of 0..127.
std::optional<int> ParseKey(std::string_view word);

// Beats of a duration word; empty unless it is a positive number or fraction.
std::optional<double> ParseBeats(std::string_view word);

// A whole non-negative integer.
std::optional<int> ParseInt(std::string_view word);

}  // namespace engine

/*
 * Compiles score text into a flat list of timed notes, in one pass over the lines and a final
 * layout step. Each line goes to a handler by its first word. Track lines fill the drafts of the
 * open pattern, "end" checks and stores that pattern, and "play" lines only queue names. When the
 * text is used up, the queued patterns are copied one after another into the song. Handlers record
 * errors instead of stopping, so a result with errors may hold a partial score and Ok() must be
 * checked first.
 */
#include "engine/audio/score_parser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/audio/score_tokens.h"

namespace engine {
namespace {

// Holds for a track until its first "v" word, and again at the start of every pattern.
constexpr int kDefaultVelocity = 90;

// The running state of one track while its pattern is read. Position is where the next note
// starts; beats and velocity are what a note uses when it gives none of its own.
struct TrackDraft {
  std::vector<ScoreNote> notes;  // ticks relative to the pattern's start
  std::uint32_t position = 0;
  double beats = 1.0;
  int velocity = kDefaultVelocity;
};

struct Pattern {
  std::map<int, TrackDraft> tracks;  // by instrument index
  std::uint32_t lengthTicks = 0;
};

// Keeps its line so that an unknown name, found only after the whole text is read, is still
// reported where it was written.
struct PlayItem {
  int line;
  std::string pattern;
  int times;
};

std::string_view Trim(std::string_view s) {
  // The '\r' is stripped too, so text with CRLF line ends reads the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A '#' starts a comment only at the start of a line or after a blank: in "f#4" it is a sharp.
std::string_view StripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

// Splits on blanks, keeping a bracketed chord or a parenthesised repeat as one word.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    const std::size_t start = i;
    int depth = 0;
    // Blanks split words only outside brackets: "[c4 e4]:2 r" gives "[c4 e4]:2" and "r". An
    // unclosed bracket takes the rest of the line into its word, and the callers report that word
    // as malformed.
    while (i < s.size() && (depth > 0 || (s[i] != ' ' && s[i] != '\t'))) {
      if (s[i] == '[' || s[i] == '(') ++depth;
      if (s[i] == ']' || s[i] == ')') --depth;
      ++i;
    }
    words.push_back(s.substr(start, i - start));
  }
  return words;
}

std::string BeatsText(std::uint32_t ticks) {
  return fmt::format("{:g}", ticks / static_cast<double>(kTicksPerBeat));
}

// Good for one Run: the state builds up from line to line and the result is moved out at the end.
class ScoreParser {
 public:
  ScoreParseResult Run(std::string_view text) {
    int line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t newline = text.find('\n', at);
      // The last line may lack a newline; it then ends at the end of the text, and the step past
      // it ends the loop.
      if (newline == std::string_view::npos) newline = text.size();
      ++line;
      std::string_view content = text.substr(at, newline - at);
      content = Trim(StripComment(content));
      // Statement reads the first word without a check, so it must not be given a blank line.
      if (!content.empty()) Statement(line, content);
      at = newline + 1;
    }
    // A pattern left open is not stored, so a play line naming it is reported as well.
    if (open) Error(openLine, fmt::format("pattern '{}' has no 'end'", openName));
    Assemble(std::max(line, 1));
    return std::move(result);
  }

 private:
  void Error(int line, std::string message) { result.errors.push_back({line, std::move(message)}); }

  void Statement(int line, std::string_view content) {
    const auto colon = content.find(':');
    const auto words = Words(content);
    const std::string_view head = words[0];
    // Track lines are tested before the keywords, so an instrument may be called "end" or "tempo".
    // The name must be a word of its own: "lead: c4" is a track line, "lead:c4" is not.
    if (open && colon != std::string_view::npos && head.back() == ':') {
      TrackLine(line, head.substr(0, head.size() - 1), content.substr(colon + 1));
    } else if (head == "end") {
      EndPattern(line);
    } else if (open) {
      Error(line,
            fmt::format("'{}' inside pattern '{}'; close it with 'end' first", head, openName));
    } else if (head == "tempo") {
      Tempo(line, words);
    } else if (head == "meter") {
      Meter(line, words);
    } else if (head == "instrument") {
      Instrument(line, words);
    } else if (head == "pattern") {
      BeginPattern(line, words);
    } else if (head == "play") {
      Play(line, words);
    } else if (head.back() == ':') {
      Error(line, fmt::format("track line '{}' outside a pattern", head));
    } else {
      Error(line, fmt::format("unknown statement '{}'", head));
    }
  }

  void Tempo(int line, const std::vector<std::string_view>& words) {
    // ParseBeats also reads fractions, so "tempo 241/2" gives 120.5. A later tempo line replaces
    // the earlier one for the whole song.
    auto bpm = words.size() == 2 ? ParseBeats(words[1]) : std::nullopt;
    if (!bpm || *bpm < 20.0 || *bpm > 300.0) {
      Error(line, "tempo takes one number of beats per minute, 20 to 300");
      return;
    }
    result.score.tempoBpm = static_cast<float>(*bpm);
  }

  void Meter(int line, const std::vector<std::string_view>& words) {
    if (words.size() == 2) {
      // Without a slash the first part is the whole word and the unit stays empty, which leads to
      // the error below.
      const auto slash = words[1].find('/');
      auto beats = ParseInt(words[1].substr(0, slash));
      auto unit =
          slash == std::string_view::npos ? std::nullopt : ParseInt(words[1].substr(slash + 1));
      const bool unitOk =
          unit && (*unit == 1 || *unit == 2 || *unit == 4 || *unit == 8 || *unit == 16);
      if (beats && *beats >= 1 && *beats <= 32 && unitOk) {
        result.score.beatsPerBar = *beats;
        result.score.beatUnit = *unit;
        // Until a valid meter line is read, '|' is accepted anywhere.
        barChecks = true;
        return;
      }
    }
    Error(line, "meter takes beats and unit, e.g. 'meter 3/4'");
  }

  void Instrument(int line, const std::vector<std::string_view>& words) {
    // Name and program, then options in pairs, make an odd word count: "instrument lead 73 volume
    // 90" has five.
    if (words.size() < 3 || words.size() % 2 == 0) {
      Error(line, "instrument takes a name, a program (0..127 or 'drums') and option pairs");
      return;
    }
    ScoreInstrument inst;
    inst.name = std::string(words[1]);
    if (FindInstrument(inst.name) >= 0) {
      Error(line, fmt::format("instrument '{}' is already declared", inst.name));
      return;
    }
    if (words[2] == "drums") {
      inst.drums = true;
      // All drum instruments share this channel, so they use up none of the melodic ones.
      inst.channel = kDrumChannel;
    } else {
      auto program = ParseInt(words[2]);
      if (!program || *program > 127) {
        Error(line, fmt::format("program '{}' is not 0..127 or 'drums'", words[2]));
        return;
      }
      inst.program = *program;
      if (nextChannel > 15) {
        Error(line, "more than 15 melodic instruments; MIDI has no channel left");
        return;
      }
      inst.channel = nextChannel++;
      // Steps over the drum channel, leaving 15 of the 16 MIDI channels for melodic instruments.
      if (nextChannel == kDrumChannel) ++nextChannel;
    }
    for (std::size_t i = 3; i + 1 < words.size(); i += 2) {
      if (words[i] == "gate") {
        auto gate = ParseBeats(words[i + 1]);
        // ParseBeats already refuses zero and below, so only the upper end is checked here.
        if (!gate || *gate > 1.0) {
          Error(line, "gate takes a share of the duration above 0, at most 1");
          return;
        }
        inst.gate = static_cast<float>(*gate);
        continue;
      }
      auto value = ParseInt(words[i + 1]);
      // Picks the member to write to; null marks an unknown option, which is reported before its
      // value is looked at.
      int* field = words[i] == "volume"   ? &inst.volume
                   : words[i] == "pan"    ? &inst.pan
                   : words[i] == "reverb" ? &inst.reverb
                                          : nullptr;
      if (!field) {
        Error(line, fmt::format("unknown instrument option '{}'", words[i]));
        return;
      }
      if (!value || *value > 127) {
        Error(line, fmt::format("{} takes 0..127, not '{}'", words[i], words[i + 1]));
        return;
      }
      *field = *value;
    }
    // Reached only if every option was valid. Notes and track drafts refer to an instrument by its
    // place in this list, so entries must not be removed or reordered during parsing.
    result.score.instruments.push_back(std::move(inst));
  }

  void BeginPattern(int line, const std::vector<std::string_view>& words) {
    if (words.size() != 2) {
      Error(line, "pattern takes one name");
      return;
    }
    openName = std::string(words[1]);
    if (patterns.count(openName))
      Error(line, fmt::format("pattern '{}' is already defined", openName));
    // A duplicate is opened all the same, so that its lines are checked and its "end" has
    // something to close. EndPattern then keeps the first definition.
    open = true;
    openLine = line;
    current = Pattern{};
  }

  // Closes the pattern and compares its tracks. They must agree in length because the next pattern
  // starts at one common tick for all of them.
  void EndPattern(int line) {
    if (!open) {
      Error(line, "'end' without a pattern");
      return;
    }
    open = false;
    std::uint32_t longest = 0;
    int longestIndex = -1;
    for (const auto& [index, track] : current.tracks) {
      // With a strict comparison, the earliest declared of several equally long tracks is the one
      // named in the errors.
      if (track.position > longest) {
        longest = track.position;
        longestIndex = index;
      }
    }
    // If no track has moved on, all lengths equal zero and this loop reports nothing, so the index
    // of -1 is not used.
    for (const auto& [index, track] : current.tracks) {
      if (track.position != longest) {
        Error(line,
              fmt::format("pattern '{}': track '{}' lasts {} beats but '{}' lasts {}", openName,
                          result.score.instruments[index].name, BeatsText(track.position),
                          result.score.instruments[longestIndex].name, BeatsText(longest)));
      }
    }
    if (longest == 0) Error(line, fmt::format("pattern '{}' is empty", openName));
    current.lengthTicks = longest;
    // Stored even after a length error, so that play lines do not add an "unknown pattern" error
    // for the same mistake.
    if (!patterns.count(openName)) patterns.emplace(openName, std::move(current));
  }

  void TrackLine(int line, std::string_view name, std::string_view body) {
    // Looks only at instruments read so far: they must be declared above the patterns that use
    // them.
    const int index = FindInstrument(name);
    if (index < 0) {
      Error(line, fmt::format("unknown instrument '{}'; declare it with 'instrument'", name));
      return;
    }
    // Creates the draft on the track's first line; a later line of the same track goes on from its
    // position, duration and velocity.
    TrackDraft& track = current.tracks[index];
    for (std::string_view word : Words(body)) {
      if (!Word(line, index, track, word)) return;  // one error per line is enough
    }
  }

  // Applies one word to the track, calling Repeat for a parenthesised group, which calls back here
  // for each word inside. False means that an error has already been recorded and the caller
  // should stop.
  bool Word(int line, int index, TrackDraft& track, std::string_view word) {
    if (word.front() == '(') return Repeat(line, index, track, word);
    if (word == "|") {
      // Bar length in ticks, where a beat is a quarter note: 3/4 gives 3 * 4 / 4 = 3 beats, and
      // 6/8 gives 6 * 4 / 8 = 3 beats as well. Multiplying before dividing keeps the integer
      // division from cutting off part of a beat.
      const std::uint32_t bar = static_cast<std::uint32_t>(
          result.score.beatsPerBar * kTicksPerBeat * 4 / result.score.beatUnit);
      // Positions count from the start of the pattern, so bars do too. In 3/4, a '|' after 4 beats
      // fails with "1 beats into a bar".
      if (barChecks && track.position % bar != 0) {
        Error(line,
              fmt::format("bar check failed in track '{}': {} beats into a bar",
                          result.score.instruments[index].name, BeatsText(track.position % bar)));
        return false;
      }
      return true;
    }
    if (word.size() > 1 && word[0] == 'v' && ParseInt(word.substr(1))) {
      const int velocity = *ParseInt(word.substr(1));
      // Zero is refused because MIDI takes a note-on with velocity 0 as a note-off.
      if (velocity < 1 || velocity > 127) {
        Error(line, fmt::format("velocity '{}' is not 1..127", word));
        return false;
      }
      track.velocity = velocity;
      return true;
    }
    std::string_view head = word;
    // A colon with a ']' after it lies inside a chord and is no duration. "[c4 e4]:2" is split at
    // its colon, while "[c4:2 e4]" stays whole and fails on the member "c4:2".
    if (const auto colon = word.rfind(':');
        colon != std::string_view::npos && word.find(']', colon) == std::string_view::npos) {
      auto beats = ParseBeats(word.substr(colon + 1));
      if (!beats) {
        Error(line, fmt::format("bad duration '{}' in '{}'", word.substr(colon + 1), word));
        return false;
      }
      // Set before the note is read, and for rests as well: after "r:2" a plain "c4" also lasts
      // two beats.
      track.beats = *beats;
      head = word.substr(0, colon);
    }
    std::vector<int> keys;
    if (head == "r") {
      // a rest only moves time on
    } else if (head.size() >= 2 && head.front() == '[' && head.back() == ']') {
      for (std::string_view member : Words(head.substr(1, head.size() - 2))) {
        auto key = ParseKey(member);
        if (!key) {
          Error(line, fmt::format("unknown note '{}' in chord '{}'", member, head));
          return false;
        }
        keys.push_back(*key);
      }
      if (keys.empty()) {
        Error(line, "empty chord '[]'");
        return false;
      }
    } else if (auto key = ParseKey(head)) {
      keys.push_back(*key);
    } else {
      Error(line, fmt::format("unknown note '{}'", head));
      return false;
    }
    // Rounded for each note, and positions add up the rounded values. Three notes of 1/3 fill a
    // beat exactly only while kTicksPerBeat is divisible by three; otherwise tracks and bar checks
    // could drift apart.
    const auto ticks = static_cast<std::uint32_t>(std::lround(track.beats * kTicksPerBeat));
    const float gate = result.score.instruments[index].gate;
    // The gate shortens the sound but not the time taken: a 2-beat note with gate 0.5 sounds for
    // one beat and the next note still starts two beats later. The minimum of one tick keeps the
    // note's end after its start.
    const auto sounding =
        std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(ticks * gate)));
    for (int key : keys)
      track.notes.push_back({index, key, track.velocity, track.position, sounding});
    track.position += ticks;
    return true;
  }

  // "(kick:1/2 hat)*4": the words inside, that many times.
  bool Repeat(int line, int index, TrackDraft& track, std::string_view word) {
    // Searching from the back finds the outer bracket of nested groups: "((c4)*2 d4)*3" plays c4
    // c4 d4 three times.
    const auto close = word.rfind(')');
    // A group without a count, such as "(c4 d4)", is played once.
    std::optional<int> times = 1;
    if (close == std::string_view::npos) {
      times.reset();
    } else if (close + 1 < word.size()) {
      times = word[close + 1] == '*' ? ParseInt(word.substr(close + 2)) : std::nullopt;
    }
    // A missing ')' leaves the count empty and returns here, so the closing position is valid
    // below.
    if (!times || *times < 1 || *times > 64) {
      Error(line, fmt::format("bad repeat '{}'; write (notes)*count", word));
      return false;
    }
    const auto inner = Words(word.substr(1, close - 1));
    // Duration and velocity carry over from one pass to the next. In "(c4 d4:1/2)*2" the first c4
    // keeps the duration from before the group, but the second lasts 1/2.
    for (int n = 0; n < *times; ++n) {
      for (std::string_view member : inner) {
        if (!Word(line, index, track, member)) return false;
      }
    }
    return true;
  }

  void Play(int line, const std::vector<std::string_view>& words) {
    if (words.size() < 2) Error(line, "play takes one or more pattern names");
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::string_view name = words[i];
      int times = 1;
      if (const auto star = name.find('*'); star != std::string_view::npos) {
        auto count = ParseInt(name.substr(star + 1));
        if (!count || *count < 1 || *count > 64) {
          Error(line, fmt::format("bad repeat count in '{}'", name));
          // Skips just this word; the other names on the line are still queued.
          continue;
        }
        times = *count;
        name = name.substr(0, star);
      }
      plays.push_back({line, std::string(name), times});
    }
  }

  // Patterns may be defined after the play line that names them, so the song is laid out last.
  void Assemble(int lastLine) {
    Score& score = result.score;
    for (const PlayItem& item : plays) {
      auto found = patterns.find(item.pattern);
      if (found == patterns.end()) {
        Error(item.line, fmt::format("unknown pattern '{}'", item.pattern));
        continue;
      }
      // Each pass adds the song length so far to the pattern's own ticks. With a 4-beat pattern
      // played twice from the start, a note at beat 1 lands on beats 1 and 5. The length may grow
      // only after all tracks are copied, or they would not start together.
      for (int n = 0; n < item.times; ++n) {
        for (const auto& [index, track] : found->second.tracks) {
          for (ScoreNote note : track.notes) {
            note.startTick += score.lengthTicks;
            // Notes are appended track by track, so the list is not in order of start tick.
            score.notes.push_back(note);
          }
        }
        score.lengthTicks += found->second.lengthTicks;
      }
    }
    if (plays.empty()) Error(lastLine, "nothing to play; add a 'play' line");
    // Errors from the layout step can belong to early lines, so they are sorted by line; the
    // stable sort keeps the order of discovery within a line.
    std::stable_sort(result.errors.begin(), result.errors.end(),
                     [](const ScoreError& a, const ScoreError& b) { return a.line < b.line; });
  }

  int FindInstrument(std::string_view name) const {
    const auto& list = result.score.instruments;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  ScoreParseResult result;
  // Holds closed patterns only; the one being read is in current.
  std::map<std::string, Pattern> patterns;
  std::vector<PlayItem> plays;
  Pattern current;
  std::string openName;
  int openLine = 0;
  bool open = false;
  bool barChecks = false;
  // The next free melodic channel; it does not rest on the drum channel.
  int nextChannel = 0;
};

}  // namespace

std::string FormatScoreError(const ScoreError& error) {
  return fmt::format("line {}: {}", error.line, error.message);
}

ScoreParseResult ParseScore(std::string_view text) {
  return ScoreParser().Run(text);
}

}  // namespace engine

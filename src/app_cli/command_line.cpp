/*
 * Turns the program's arguments into a CommandLine, or into one whose error text says what was
 * wrong. A single table of options drives everything: parsing looks names up in it and hands
 * values to its setters, a mistyped name is compared with its entries, and the help text is
 * printed from it. An option added to the table is therefore parsed, suggested and listed without
 * further changes. Parsing runs left to right and stops at the first problem, except that requests
 * for help or the version are looked for beforehand. Setters check the form of a value and report
 * trouble as text, with an empty string meaning success.
 */
#include "app_cli/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>

#include "engine/platform/iso8601.h"
#include "engine/platform/url_opener.h"

namespace handhold {

namespace {

// 2^40 ticks at 60 per second come to roughly 580 years.
constexpr int64_t kMaxTicks = int64_t{1} << 40;  // far beyond any run, well inside the counter
constexpr int kMaxWindowSide = 16384;
constexpr std::string_view kLogLevels[] = {"trace", "debug", "info", "warn", "error"};

// Gives each parse error the same frame, so the messages passed in carry neither the program's
// name nor a final line break.
std::string Problem(std::string_view what) {
  return fmt::format("handhold: {}\nRun handhold --help for the list of options.", what);
}

// Reads a whole decimal number from 0 to max, both included. Nullopt covers every kind of bad
// text, so callers word their own message.
std::optional<int64_t> ParseCount(std::string_view text, int64_t max) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what refuses "12x".
  // Empty text and numbers too big for 64 bits come back as an error code, while "-5" parses and
  // is refused by the sign check.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max) {
    return std::nullopt;
  }
  return value;
}

// One option: its name, the placeholder shown in the help (empty for a flag), its help line,
// and how its value is stored; the setter returns an error text for a malformed value.
struct Option {
  std::string_view name;
  // Also decides the parsing: an empty placeholder makes Parse refuse a value, any other makes it
  // demand one.
  std::string_view placeholder;
  std::string_view help;
  // Flags get an empty value and ignore it. The text returned is shown to the player inside
  // Problem's frame.
  std::function<std::string(CommandLine&, std::string_view)> set;
};

// Stores a path as typed, without looking at the disk; name serves only the error message. The
// value is copied because it is just a view of the argument.
std::string SetPath(std::optional<std::string>& field, std::string_view name,
                    std::string_view value) {
  if (value.empty()) return fmt::format("{} needs a file or folder name", name);
  field = std::string(value);
  return {};
}

// Built on the first call and never changed afterwards, so pointers to its entries, such as those
// Find returns, stay valid. The order here is the order of the help text.
const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--help", "", "Print this list of options and exit (-h is the same).",
       [](CommandLine& c, std::string_view) {
         c.help = true;
         return std::string();
       }},
      {"--version", "", "Print the game's version and exit.",
       [](CommandLine& c, std::string_view) {
         c.version = true;
         return std::string();
       }},
      {"--fullscreen", "", "Fill the screen instead of opening a window.",
       [](CommandLine& c, std::string_view) {
         c.fullscreen = true;
         return std::string();
       }},
      {"--size", "WxH", "Window size in pixels, for example --size 540x960 (portrait).",
       [](CommandLine& c, std::string_view v) -> std::string {
         // For "540x960" the x is at 3, giving "540" and "960". Only the first x splits, so
         // "540x960x2" leaves "960x2" as the height, which ParseCount refuses; "540x" leaves an
         // empty height, refused too.
         size_t x = v.find('x');
         auto w = x == std::string_view::npos ? std::nullopt
                                              : ParseCount(v.substr(0, x), kMaxWindowSide);
         auto h = x == std::string_view::npos ? std::nullopt
                                              : ParseCount(v.substr(x + 1), kMaxWindowSide);
         // ParseCount lets 0 through, so zero sides are ruled out here. Its upper limit keeps the
         // casts to int below from overflowing.
         if (!w || !h || *w == 0 || *h == 0) {
           return fmt::format(
               "--size wants WIDTHxHEIGHT in pixels, each 1 to {}, such as --size 540x960; got "
               "'{}'",
               kMaxWindowSide, v);
         }
         c.size = WindowSize{static_cast<int>(*w), static_cast<int>(*h)};
         return {};
       }},
      {"--data-dir", "DIR",
       "Keep save file, device id and caches in DIR (default ~/.local/share/handhold, caches in "
       "~/.cache/handhold).",
       [](CommandLine& c, std::string_view v) { return SetPath(c.dataDir, "--data-dir", v); }},
      {"--backend", "URL",
       "Use the online backend at URL (http/https) instead of the embedded one.",
       [](CommandLine& c, std::string_view v) -> std::string {
         if (!engine::UrlOpener::IsOpenable(v)) {
           return fmt::format(
               "--backend wants an http:// or https:// address, such as --backend "
               "http://localhost:8080; got '{}'",
               v);
         }
         c.backendUrl = std::string(v);
         return {};
       }},
      {"--now", "ISO-8601",
       "Start the clocks at this instant, e.g. 2026-03-01T09:30:00Z, and run on (headless: "
       "the instant plus the ticks run, at 60 per second).",
       [](CommandLine& c, std::string_view v) -> std::string {
         engine::Iso8601Problem problem = engine::Iso8601Problem::None;
         auto t = engine::ParseIso8601(v, &problem);
         // Tested before the missing result, so that a date outside the clock's span gets the
         // message naming the span and not the one about the format.
         if (problem == engine::Iso8601Problem::OutOfRange) {
           return fmt::format(
               "--now wants an instant from {} to {}, the span the clock holds; got '{}'",
               engine::FormatIso8601Utc(engine::EarliestIso8601Instant()),
               engine::FormatIso8601Utc(engine::LatestIso8601Instant()), v);
         }
         if (!t) {
           return fmt::format(
               "--now wants a date and time with a zone, such as 2026-03-01T09:30:00Z or "
               "2026-03-01T10:30:00+01:00; got '{}'",
               v);
         }
         c.now = *t;
         return {};
       }},
      {"--dev", "",
       "Turn on the developer aids: debug keys, debug mode. Runs that use them are never "
       "submitted to a leaderboard.",
       [](CommandLine& c, std::string_view) {
         c.dev = true;
         return std::string();
       }},
      {"--headless", "", "Run without a window and with silent audio (for tests and tools).",
       [](CommandLine& c, std::string_view) {
         c.headless = true;
         return std::string();
       }},
      {"--scene", "NAME", "Start in the scene NAME instead of the main menu.",
       [](CommandLine& c, std::string_view v) -> std::string {
         if (v.empty()) return "--scene needs a scene name, such as --scene GameScene";
         c.scene = std::string(v);
         return {};
       }},
      {"--mode", "MODE", "Game mode of the run: Infinite, FixedHeight or Tutorial.",
       [](CommandLine& c, std::string_view v) -> std::string {
         // The match is exact, capitals included: "infinite" is refused.
         if (v != "Infinite" && v != "FixedHeight" && v != "Tutorial") {
           return fmt::format("--mode wants Infinite, FixedHeight or Tutorial; got '{}'", v);
         }
         c.mode = std::string(v);
         return {};
       }},
      {"--region", "REGION",
       "Answer the privacy region lookup: eea, outside or unknown (the default, as nothing on a "
       "desktop knows its region). eea and unknown ask for consent on the first launch.",
       [](CommandLine& c, std::string_view v) -> std::string {
         if (v != "eea" && v != "outside" && v != "unknown") {
           return fmt::format("--region wants eea, outside or unknown; got '{}'", v);
         }
         c.region = std::string(v);
         return {};
       }},
      {"--advert-fill", "FILL",
       "What the local adverts do: ready (load a few seconds after start and play, the default), "
       "none (never load) or fail (load, then fail to play).",
       [](CommandLine& c, std::string_view v) -> std::string {
         if (v != "ready" && v != "none" && v != "fail") {
           return fmt::format("--advert-fill wants ready, none or fail; got '{}'", v);
         }
         c.advertFill = std::string(v);
         return {};
       }},
      {"--ticks", "N", "Run N ticks (1/60 s each), then quit.",
       [](CommandLine& c, std::string_view v) -> std::string {
         auto n = ParseCount(v, kMaxTicks);
         if (!n)
           return fmt::format("--ticks wants a whole number of ticks, 0 or more; got '{}'", v);
         c.ticks = *n;
         return {};
       }},
      {"--input", "FILE", "Play the timed touches and keys of the input script FILE.",
       [](CommandLine& c, std::string_view v) -> std::string {
         std::error_code ec;
         // The error_code overload doesn't throw. A name that doesn't exist is no folder and so
         // passes here; an empty name skips the test and gets SetPath's message.
         if (!v.empty() && std::filesystem::is_directory(std::filesystem::path(v), ec)) {
           return fmt::format("--input wants an input script file; '{}' is a folder", v);
         }
         return SetPath(c.inputFile, "--input", v);
       }},
      {"--record", "FILE", "At exit, write the run's replay (its input, compact) to FILE.",
       [](CommandLine& c, std::string_view v) { return SetPath(c.recordFile, "--record", v); }},
      {"--replay", "FILE",
       "Play the replay FILE: its launch, date and input, on a screen of any size.",
       [](CommandLine& c, std::string_view v) -> std::string {
         std::error_code ec;
         if (!v.empty() && std::filesystem::is_directory(std::filesystem::path(v), ec)) {
           return fmt::format("--replay wants a replay file; '{}' is a folder", v);
         }
         return SetPath(c.replayFile, "--replay", v);
       }},
      {"--summary", "FILE",
       "At exit, write the run as JSON to FILE (figures, player data, state hash).",
       [](CommandLine& c, std::string_view v) { return SetPath(c.summaryFile, "--summary", v); }},
      {"--screenshot", "TICK:FILE",
       "After tick TICK, save the frame as PNG to FILE; may be repeated.",
       [](CommandLine& c, std::string_view v) -> std::string {
         size_t colon = v.find(':');
         auto tick = colon == std::string_view::npos ? std::nullopt
                                                     : ParseCount(v.substr(0, colon), kMaxTicks);
         // Without a colon tick is empty, so the test ends before colon + 1 could wrap round to 0.
         // "120:" has its colon at 3 and size 4, so the missing file name is caught.
         if (!tick || colon + 1 >= v.size()) {
           return fmt::format(
               "--screenshot wants TICK:FILE, such as --screenshot 120:menu.png; got '{}'", v);
         }
         // Appends where other options overwrite, which is why this one can be repeated. Splitting
         // at the first colon leaves later colons in the file name.
         c.screenshots.push_back({*tick, std::string(v.substr(colon + 1))});
         return {};
       }},
      {"--log", "FILE", "Also write the log to FILE (appended).",
       [](CommandLine& c, std::string_view v) { return SetPath(c.logFile, "--log", v); }},
      {"--log-level", "LEVEL",
       "Write log lines of LEVEL and above: trace, debug, info (the default), warn or error.",
       [](CommandLine& c, std::string_view v) -> std::string {
         for (std::string_view level : kLogLevels) {
           if (v == level) {
             c.logLevel = std::string(v);
             return {};
           }
         }
         return fmt::format("--log-level wants trace, debug, info, warn or error; got '{}'", v);
       }},
  };
  return options;
}

// Edit distance, to point a mistyped option at the one meant.
size_t Distance(std::string_view a, std::string_view b) {
  // One row of the edit distance table is enough: row[j] holds the distance from the part of a
  // read so far to the first j characters of b. Before any of a is read, that is j insertions.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous row's value one column to the left, which the overwriting below would
    // otherwise lose.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      // Takes the cheapest of deleting from a, inserting from b, or replacing, which is free when
      // the characters match. For "ab" and "ac" the rows go 0 1 2, then 1 0 1, then 2 1 1, so the
      // distance is 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string UnknownOption(std::string_view name) {
  std::string_view best;
  size_t bestDistance = 3;  // further than two edits is a different word
  for (const Option& o : Options()) {
    size_t d = Distance(name, o.name);
    // Strictly less, so among equally close names the first in the table wins. "--tick" is one
    // edit from "--ticks" and gets it suggested.
    if (d < bestDistance) {
      bestDistance = d;
      best = o.name;
    }
  }
  if (best.empty()) return fmt::format("unknown option '{}'", name);
  return fmt::format("unknown option '{}'; did you mean {}?", name, best);
}

// Exact names only, with no abbreviations; null when the table has no such option.
const Option* Find(std::string_view name) {
  for (const Option& o : Options()) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  // The guard keeps a zero or negative argc from becoming a huge size. The loops start at 1 to
  // skip the program's name.
  std::span<const char* const> args(argv, argc > 0 ? static_cast<size_t>(argc) : 0);
  CommandLine result;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Help wins wherever it stands, even after a malformed option or in the place of a value, as
    // in "--log -h". A fresh CommandLine is returned so that nothing else typed comes along.
    if (arg == "--help" || arg == "-h") {
      CommandLine help;
      help.help = true;
      return help;
    }
  }
  // A separate pass after the first, so that help beats the version when both are given.
  for (size_t i = 1; i < args.size(); ++i) {
    if (std::string_view(args[i]) == "--version") {
      CommandLine version;
      version.version = true;
      return version;
    }
  }
  for (size_t i = 1; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // An empty argument fails here too, and so does a stray value after a flag, as in "--dev 1".
    if (arg.substr(0, 2) != "--") {
      result.error =
          Problem(fmt::format("unexpected argument '{}'; every option starts with --", arg));
      return result;
    }
    size_t equals = arg.find('=');
    // With no equals sign the position is npos and the whole argument is the name. Otherwise the
    // first one splits: "--log=a=b.txt" names "--log" with the value "a=b.txt".
    std::string_view name = arg.substr(0, equals);
    const Option* option = Find(name);
    if (!option) {
      result.error = Problem(UnknownOption(name));
      return result;
    }
    std::string_view value;
    if (option->placeholder.empty()) {
      if (equals != std::string_view::npos) {
        result.error = Problem(fmt::format("{} takes no value; write just {}", name, name));
        return result;
      }
    } else if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && std::string_view(args[i + 1]).substr(0, 2) != "--") {
      // Moves past the value as well, or the loop would read it next as an option.
      value = args[++i];
    } else {
      // A following option most likely means the value was forgotten; --opt=--x still works.
      result.error =
          Problem(fmt::format("{} needs a value: {} {}", name, name, option->placeholder));
      return result;
    }
    // Setters run in the order typed, so a repeated single-value option keeps its last value. On
    // failure the result still holds what was stored earlier, so callers must check for an error
    // before using it.
    if (std::string problem = option->set(result, value); !problem.empty()) {
      result.error = Problem(problem);
      return result;
    }
  }
  return result;
}

std::string CommandLine::HelpText() {
  std::string text =
      "Usage: handhold [options]\n"
      "Handhold, a climbing game. Without options it opens the main menu in a portrait window.\n"
      "Options take their value as --option VALUE or --option=VALUE.\n\n";
  size_t width = 0;
  for (const Option& o : Options()) {
    // The extra 1 is the space put before the placeholder below; the two must agree for the
    // columns to line up. "--screenshot TICK:FILE" gives 12 + 1 + 9 = 22.
    width = std::max(width, o.name.size() + (o.placeholder.empty() ? 0 : o.placeholder.size() + 1));
  }
  for (const Option& o : Options()) {
    std::string left(o.name);
    if (!o.placeholder.empty()) left += " " + std::string(o.placeholder);
    // The inner braces take width as the field's size, padding the left column so that every help
    // line starts at the same place.
    text += fmt::format("  {:<{}}  {}\n", left, width, o.help);
  }
  return text;
}

}  // namespace handhold

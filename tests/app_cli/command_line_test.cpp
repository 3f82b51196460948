/*
 * Checks how command-line arguments become settings, error messages and exit codes. Nearly every
 * test feeds argument lists through ParseArgs, which calls CommandLine::Parse, and then inspects
 * the fields of the result. The larger tests are tables: each row is parsed afresh, and its
 * arguments, joined into one string, are attached to a failure so the row can be found. Accepted
 * input, rejected input, the precedence of help and version, and the help text are covered in
 * turn, with no state shared between tests.
 */
#include "app_cli/command_line.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/iso8601.h"

namespace handhold {
namespace {

// Puts a program name in front, as a real argv has, so the caller lists only the arguments proper.
// The pointers refer to strings owned by the parameter, which lives until Parse has returned. The
// array has no closing null pointer, so the count alone marks its end.
CommandLine ParseArgs(std::vector<std::string> args) {
  std::vector<const char*> argv{"handhold"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

// Puts one space between arguments and adds no quotes, so {"--size", "540"} becomes "--size 540".
// It is used only to label failures, so an argument that itself contains a space may read
// ambiguously.
std::string Join(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

TEST(CommandLine, NoArgumentsMeansTheDefaults) {
  CommandLine c = ParseArgs({});
  EXPECT_TRUE(c.Ok());
  EXPECT_EQ(c.ExitCode(), 0);
  EXPECT_FALSE(c.help || c.fullscreen || c.headless);
  EXPECT_FALSE(c.size || c.dataDir || c.backendUrl || c.now || c.scene || c.mode || c.ticks ||
               c.inputFile || c.summaryFile || c.logFile);
  EXPECT_TRUE(c.screenshots.empty());
  // Of the settings checked here, the log level alone starts out with a value.
  EXPECT_EQ(c.logLevel, "info");
}

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
  // Pairs an argument list with a check on the parsed result, so each row can look at a field of a
  // different type. The generic lambdas in the table receive a const CommandLine.
  struct Case {
    std::vector<std::string> args;
    std::function<void(const CommandLine&)> check;
  };
  // Rows use both "--name value" and "--name=value". Instants are compared after parsing, not as
  // text: 10:30 at +01:00 equals 09:30 UTC. The row for the last second of 2261 sits on the upper
  // limit that the error table below steps just past.
  const Case cases[] = {
      {{"--fullscreen"}, [](auto& c) { EXPECT_TRUE(c.fullscreen); }},
      {{"--headless"}, [](auto& c) { EXPECT_TRUE(c.headless); }},
      {{"--size", "540x960"},
       [](auto& c) {
         EXPECT_EQ(c.size, (WindowSize{540, 960}));
       }},
      {{"--size=1080x1920"},
       [](auto& c) {
         EXPECT_EQ(c.size, (WindowSize{1080, 1920}));
       }},
      {{"--data-dir", "/tmp/hh data"}, [](auto& c) { EXPECT_EQ(c.dataDir, "/tmp/hh data"); }},
      {{"--data-dir=rel/dir"}, [](auto& c) { EXPECT_EQ(c.dataDir, "rel/dir"); }},
      {{"--backend", "http://localhost:8080"},
       [](auto& c) { EXPECT_EQ(c.backendUrl, "http://localhost:8080"); }},
      {{"--backend=https://hh.example.org/api"},
       [](auto& c) { EXPECT_EQ(c.backendUrl, "https://hh.example.org/api"); }},
      {{"--now", "2026-03-01T10:30:00+01:00"},
       [](auto& c) { EXPECT_EQ(c.now, engine::ParseIso8601("2026-03-01T09:30:00Z")); }},
      {{"--now=2026-03-01T09:30:00Z"},
       [](auto& c) { EXPECT_EQ(c.now, engine::ParseIso8601("2026-03-01T09:30:00Z")); }},
      {{"--scene", "GameScene"}, [](auto& c) { EXPECT_EQ(c.scene, "GameScene"); }},
      {{"--mode", "Infinite"}, [](auto& c) { EXPECT_EQ(c.mode, "Infinite"); }},
      {{"--mode=FixedHeight"}, [](auto& c) { EXPECT_EQ(c.mode, "FixedHeight"); }},
      {{"--mode", "Tutorial"}, [](auto& c) { EXPECT_EQ(c.mode, "Tutorial"); }},
      {{"--region", "eea"}, [](auto& c) { EXPECT_EQ(c.region, "eea"); }},
      {{"--region=outside"}, [](auto& c) { EXPECT_EQ(c.region, "outside"); }},
      {{"--advert-fill", "none"}, [](auto& c) { EXPECT_EQ(c.advertFill, "none"); }},
      {{"--advert-fill=fail"}, [](auto& c) { EXPECT_EQ(c.advertFill, "fail"); }},
      {{"--ticks", "600"}, [](auto& c) { EXPECT_EQ(c.ticks, 600); }},
      {{"--ticks=0"}, [](auto& c) { EXPECT_EQ(c.ticks, 0); }},
      {{"--input", "run.txt"}, [](auto& c) { EXPECT_EQ(c.inputFile, "run.txt"); }},
      {{"--record", "run.replay"}, [](auto& c) { EXPECT_EQ(c.recordFile, "run.replay"); }},
      {{"--replay=best.replay"}, [](auto& c) { EXPECT_EQ(c.replayFile, "best.replay"); }},
      {{"--summary=out.json"}, [](auto& c) { EXPECT_EQ(c.summaryFile, "out.json"); }},
      {{"--log", "game.log"}, [](auto& c) { EXPECT_EQ(c.logFile, "game.log"); }},
      {{"--log-level", "debug"}, [](auto& c) { EXPECT_EQ(c.logLevel, "debug"); }},
      {{"--log-level=trace"}, [](auto& c) { EXPECT_EQ(c.logLevel, "trace"); }},
      {{"--log-level", "warn"}, [](auto& c) { EXPECT_EQ(c.logLevel, "warn"); }},
      {{"--log-level", "error"}, [](auto& c) { EXPECT_EQ(c.logLevel, "error"); }},
      {{"--now", "2261-12-31T23:59:59Z"},
       [](auto& c) { EXPECT_EQ(c.now, engine::ParseIso8601("2261-12-31T23:59:59Z")); }},
      // A value may start with a dash, or even look like an option when written with '='.
      {{"--log=--odd-name"}, [](auto& c) { EXPECT_EQ(c.logFile, "--odd-name"); }},
      {{"--input", "-"}, [](auto& c) { EXPECT_EQ(c.inputFile, "-"); }},
      {{"--screenshot", "120:menu.png", "--screenshot=0:C:/shots/first.png"},
       [](auto& c) {
         // Only the first colon separates the tick from the file, so "0:C:/shots/first.png" gives
         // tick 0 and keeps the colon of the drive letter in the path. Repeated screenshots add up
         // in the order given, whereas a repeated --ticks replaces the earlier value.
         EXPECT_EQ(c.screenshots,
                   (std::vector<ScreenshotRequest>{{120, "menu.png"}, {0, "C:/shots/first.png"}}));
       }},
      // The last of a repeated option counts.
      {{"--ticks", "5", "--ticks", "7"}, [](auto& c) { EXPECT_EQ(c.ticks, 7); }},
      {{"--headless", "--scene", "GameScene", "--mode", "FixedHeight", "--ticks", "3600", "--input",
        "climb.txt", "--summary", "s.json", "--now", "2026-03-01T09:30:00Z", "--data-dir", "/tmp/d",
        "--screenshot", "60:a.png", "--log", "l.txt"},
       [](auto& c) {
         // Many options on one line show that each one consumes its own value and no more; taking
         // one word too many or too few would shift all that follows.
         EXPECT_TRUE(c.headless);
         EXPECT_EQ(c.scene, "GameScene");
         EXPECT_EQ(c.mode, "FixedHeight");
         EXPECT_EQ(c.ticks, 3600);
         EXPECT_EQ(c.inputFile, "climb.txt");
         EXPECT_EQ(c.summaryFile, "s.json");
         EXPECT_EQ(c.dataDir, "/tmp/d");
         EXPECT_EQ(c.screenshots.size(), 1u);
         EXPECT_EQ(c.logFile, "l.txt");
       }},
  };
  for (const Case& c : cases) {
    CommandLine parsed = ParseArgs(c.args);
    SCOPED_TRACE(Join(c.args));
    // Stops the whole table at the first row that fails to parse, since its check would then read
    // fields that were never filled in. The parser's own message is printed with the failure.
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    c.check(parsed);
  }
}

TEST(CommandLine, BadArgumentsNameTheArgumentAndTheFix) {
  struct Case {
    std::vector<std::string> args;
    // A fragment that has to appear somewhere in the message, so a row can pin the full sentence
    // or just the part that quotes the bad value.
    std::string mustSay;
  };
  // Some rows differ in subtle ways. The line break right after '--frobnicate' proves that no
  // suggestion follows when no option is close. "--size --headless" reports a missing value,
  // because a known option is not swallowed as one, while "--ticks -1" does take the "-1" and then
  // rejects it as a number. Names of modes, regions and log levels are case-sensitive, and a width
  // of 0 is as wrong as one above 16384.
  const Case cases[] = {
      {{"--fulscreen"}, "unknown option '--fulscreen'; did you mean --fullscreen?"},
      {{"--tick=5"}, "unknown option '--tick'; did you mean --ticks?"},
      {{"--frobnicate"}, "unknown option '--frobnicate'\n"},
      {{"-x"}, "unexpected argument '-x'"},
      {{"GameScene"}, "unexpected argument 'GameScene'"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--size"}, "--size needs a value: --size WxH"},
      {{"--size", "--headless"}, "--size needs a value"},
      {{"--size", "540"}, "--size wants WIDTHxHEIGHT in pixels"},
      {{"--size", "0x960"}, "got '0x960'"},
      {{"--size", "540x"}, "got '540x'"},
      {{"--size", "-540x960"}, "got '-540x960'"},
      {{"--size", "540x960x2"}, "got '540x960x2'"},
      {{"--size", "99999x960"}, "each 1 to 16384"},
      {{"--ticks", "ten"}, "--ticks wants a whole number of ticks, 0 or more; got 'ten'"},
      {{"--ticks", "-1"}, "got '-1'"},
      {{"--ticks", "1.5"}, "got '1.5'"},
      {{"--ticks", "99999999999999999999"}, "got '99999999999999999999'"},
      {{"--mode", "infinite"}, "--mode wants Infinite, FixedHeight or Tutorial; got 'infinite'"},
      {{"--mode", "2"}, "got '2'"},
      {{"--region", "EU"}, "--region wants eea, outside or unknown; got 'EU'"},
      {{"--advert-fill", "full"}, "--advert-fill wants ready, none or fail; got 'full'"},
      {{"--now", "2026-03-01T09:30:00"}, "--now wants a date and time with a zone"},
      {{"--now", "yesterday"}, "got 'yesterday'"},
      // Past the clock's span the date would wrap round to another one.
      {{"--now", "2262-01-01T00:00:00Z"},
       "--now wants an instant from 1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z"},
      {{"--now", "1600-03-01T09:30:00Z"}, "got '1600-03-01T09:30:00Z'"},
      {{"--input", "/"}, "--input wants an input script file; '/' is a folder"},
      {{"--input", "."}, "'.' is a folder"},
      {{"--replay", "/"}, "--replay wants a replay file; '/' is a folder"},
      {{"--log-level", "verbose"},
       "--log-level wants trace, debug, info, warn or error; got 'verbose'"},
      {{"--log-level", "INFO"}, "got 'INFO'"},
      {{"--backend", "localhost:8080"}, "--backend wants an http:// or https:// address"},
      {{"--backend", "file:///etc/passwd"}, "got 'file:///etc/passwd'"},
      {{"--screenshot", "menu.png"}, "--screenshot wants TICK:FILE"},
      {{"--screenshot", "x:menu.png"}, "got 'x:menu.png'"},
      {{"--screenshot", "120:"}, "got '120:'"},
      {{"--scene="}, "--scene needs a scene name"},
      {{"--data-dir="}, "--data-dir needs a file or folder name"},
      {{"--log"}, "--log needs a value: --log FILE"},
      {{"--headless", "--ticks", "10", "extra"}, "unexpected argument 'extra'"},
  };
  for (const Case& c : cases) {
    CommandLine parsed = ParseArgs(c.args);
    SCOPED_TRACE(Join(c.args));
    EXPECT_FALSE(parsed.Ok());
    // A usage error exits with 2, against 0 for the empty command line above.
    EXPECT_EQ(parsed.ExitCode(), 2);
    EXPECT_NE(parsed.error.find(c.mustSay), std::string::npos) << parsed.error;
    // Whatever the mistake, the message also points to the help.
    EXPECT_NE(parsed.error.find("handhold --help"), std::string::npos) << parsed.error;
  }
}

TEST(CommandLine, HelpWinsOverEverythingElseThenVersion) {
  struct Case {
    std::vector<std::string> args;
    bool help;
  };
  // Help and version are honoured even next to arguments that would be errors by themselves,
  // wherever they stand on the line, and the result still counts as good.
  for (const Case& c :
       {Case{{"--help"}, true}, Case{{"-h"}, true}, Case{{"--ticks", "bad", "--help"}, true},
        Case{{"--bogus", "-h"}, true}, Case{{"--version", "--help"}, true},
        Case{{"--version"}, false}, Case{{"--bogus", "--version"}, false}}) {
    CommandLine parsed = ParseArgs(c.args);
    SCOPED_TRACE(Join(c.args));
    EXPECT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.help, c.help);
    // Exactly one of the two flags is set. For "--version --help" that means version stays false
    // although it was given, so a caller need not rank them itself.
    EXPECT_EQ(parsed.version, !c.help);
  }
}

TEST(CommandLine, HelpListsEveryOptionWithAnExplanation) {
  std::string help = CommandLine::HelpText();
  // Each entry includes the placeholder for its value, so a renamed placeholder fails here as well
  // as a missing option.
  for (const char* option : {"--help",         "--version",        "--fullscreen",
                             "--size WxH",     "--data-dir DIR",   "--backend URL",
                             "--now ISO-8601", "--headless",       "--scene NAME",
                             "--mode MODE",    "--region REGION",  "--advert-fill FILL",
                             "--ticks N",      "--input FILE",     "--record FILE",
                             "--replay FILE",  "--summary FILE",   "--screenshot TICK:FILE",
                             "--log FILE",     "--log-level LEVEL"}) {
    // The two spaces in front and the one behind tie the match to an entry of the list, so a
    // mention in running text, or a longer option that starts the same way, is not taken for it.
    size_t at = help.find(std::string("  ") + option + " ");
    ASSERT_NE(at, std::string::npos) << option << "\n" << help;
    std::string line = help.substr(at, help.find('\n', at) - at);
    // The line has to be more than 20 characters longer than the option itself, indent and padding
    // included. "--ticks N" has 9 characters, so its line needs at least 30.
    EXPECT_GT(line.size(), std::string(option).size() + 20) << "no explanation: " << line;
  }
  EXPECT_NE(help.find("Infinite, FixedHeight or Tutorial"), std::string::npos);
}

}  // namespace
}  // namespace handhold

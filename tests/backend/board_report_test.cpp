// The operator's board report: a day's top rows and one player's row, read from the database
// file without writing to it, and its command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "backend/server/board_report.h"
#include "backend/server/command_line.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Runs the board command as an operator would: arguments are parsed, PrintBoard writes to a
// temporary stream, and the text and exit code are compared. Scores are submitted through the
// service, while the report opens the database file by its path. The last test needs no database
// and checks only the parser, which returns either a ServerCommand or a string.
class BoardReport : public BackendTest {
 protected:
  // The report's standard output and exit code.
  std::pair<std::string, int> Report(const std::vector<std::string>& args) {
    auto parsed = ParseServerCommandLine(args);
    EXPECT_TRUE(std::holds_alternative<ServerCommand>(parsed));
    // The expectation above does not end the function, and std::get would throw on the other
    // alternative. The tests expect 0 or 1, so -1 cannot pass for a real exit code.
    if (!std::holds_alternative<ServerCommand>(parsed)) return {"", -1};
    ServerCommand command = std::get<ServerCommand>(parsed);
    std::FILE* out = std::tmpfile();
    const int code = PrintBoard(command, out);
    // A stream that was written must be repositioned before it is read, and reading has to start
    // at the beginning.
    std::rewind(out);
    std::string text;
    // A line longer than 255 characters arrives in several pieces, which the loop joins.
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    std::fclose(out);
    return {text, code};
  }
  // Must match the file name that BackendTest::Restart uses.
  std::string Db() const { return (folder / "backend.sqlite3").string(); }
};

TEST_P(BoardReport, PrintsTheTopRowsAndAPlayersRowOfTheDay) {
  auto sam = LoggedIn("sam-device", "Summit Sam");
  auto ada = LoggedIn("ada-device");
  auto bob = LoggedIn("bob-device", "Bob");
  ASSERT_TRUE(sam->Submit(kInfiniteClimb, 1124).Ok());
  ASSERT_TRUE(ada->Submit(kInfiniteClimb, 300).Ok());
  ASSERT_TRUE(bob->Submit(kInfiniteClimb, 1124).Ok());  // a tie: Sam was first
  // Moves to the next day's board. Ada's 5 there must not disturb her 300 of the day before, which
  // the first report still prints.
  clock->Set(At("2026-03-05T10:00:00Z"));
  ASSERT_TRUE(ada->Login("ada-device").Ok());
  ASSERT_TRUE(ada->Submit(kInfiniteClimb, 5).Ok());

  // The service is still open here, so the report has to read the file alongside it. With --top 2
  // Ada gets no row among the top ones, and her position 3 comes from --player.
  const auto [text, code] = Report({"board", "InfiniteClimb", "--day", "2026-03-04", "--top", "2",
                                    "--player", ada->playerId, "--db", Db()});
  EXPECT_EQ(code, 0);
  // The version is the number of days since 1970-01-01: 2026-03-04 is day 20516 and the next day
  // 20517. The header counts all 3 players although 2 rows are printed.
  EXPECT_EQ(text,
            "InfiniteClimb 2026-03-04 (version 20516): 3 players\n"
            "   1      1124  " +
                sam->playerId +
                "  \"Summit Sam\"\n"
                "   2      1124  " +
                bob->playerId +
                "  \"Bob\"\n"
                "player " +
                ada->playerId + ": position 3, value 300\n");
  const auto [nextDay, nextCode] = Report(
      {"board", "InfiniteClimb", "--day", "2026-03-05", "--player", sam->playerId, "--db", Db()});
  EXPECT_EQ(nextCode, 0);
  // Sam exists but has no score on this day, which is reported in words and still exits with 0.
  EXPECT_EQ(nextDay,
            "InfiniteClimb 2026-03-05 (version 20517): 1 player\n"
            "   1         5  " +
                ada->playerId +
                "  (no name)\n"
                "player " +
                sam->playerId + ": no value on this board\n");
}

TEST_P(BoardReport, NeverWritesAndRefusesWhatItCannotRead) {
  auto sam = LoggedIn("sam-device", "Summit Sam");
  ASSERT_TRUE(sam->Submit(kTimedClimbFixed, -833).Ok());
  // The player's transport shares the service: close both, so nothing writes the file any more
  // once its time is taken.
  sam.reset();
  Stop();
  const auto before = std::filesystem::last_write_time(Db());
  const auto size = std::filesystem::file_size(Db());
  EXPECT_EQ(Report({"board", "TimedClimbFixed", "--day", "2026-03-04", "--db", Db()}).second, 0);
  EXPECT_EQ(std::filesystem::last_write_time(Db()), before);
  EXPECT_EQ(std::filesystem::file_size(Db()), size);
  // A player id that does not exist is an error, unlike a known player without a value.
  EXPECT_EQ(Report({"board", "TimedClimbFixed", "--player", "NOSUCHPLAYER", "--db", Db()}).second,
            1);
  const std::string missing = (folder / "missing.sqlite3").string();
  EXPECT_EQ(Report({"board", "TimedClimbFixed", "--db", missing}).second, 1);
  EXPECT_FALSE(std::filesystem::exists(missing)) << "a report creates no database";
}

INSTANTIATE_TEST_SUITE_P(Storage, BoardReport, ::testing::Values(TransportKind::Embedded),
                         TransportName);

TEST(BoardCommandLine, MalformedBoardArgumentsAreRefused) {
  // The values 101 and -1 lie just outside the accepted range for --top, and 0 is accepted below.
  // Month 13 has the right form but is no date.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"board"},
           {"board", "Height"},
           {"board", "InfiniteClimb", "--day", "2026-13-01"},
           {"board", "InfiniteClimb", "--day", "yesterday"},
           {"board", "InfiniteClimb", "--top", "101"},
           {"board", "InfiniteClimb", "--top", "-1"},
           {"board", "InfiniteClimb", "--player"},
       }) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseServerCommandLine(args)))
        << ::testing::PrintToString(args);
  }
  const auto parsed =
      ParseServerCommandLine({"board", "TimedClimbFixed", "--top", "0", "--db", "x.sqlite3"});
  ASSERT_TRUE(std::holds_alternative<ServerCommand>(parsed));
  EXPECT_EQ(std::get<ServerCommand>(parsed).kind, ServerCommand::Kind::Board);
  EXPECT_EQ(std::get<ServerCommand>(parsed).top, 0);
  // An omitted --day stays empty in the parsed command; the parser does not fill in a date.
  EXPECT_TRUE(std::get<ServerCommand>(parsed).day.empty());
}

}  // namespace
}  // namespace handhold::backend::test

/*
 * Checks a capture that listens to spdlog's default logger for as long as it lives and keeps each
 * formatted line with its level. The tests log through the ordinary spdlog calls, then ask the
 * capture by text, by level, by count or for the whole list. The logger is shared by the whole
 * process, so the capture must also put back its sinks and level.
 */
#include "engine/log/log_capture.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

TEST(LogCapture, RecordsFormattedMessagesWithTheirLevels) {
  LogCapture capture;
  spdlog::info("Show ui: {}", "MainMenu");
  spdlog::error("Attempted to access a non existent randomiser with name:{}", "Wind");
  spdlog::debug("quiet detail");

  EXPECT_TRUE(capture.Contains("Show ui: MainMenu"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "non existent randomiser with name:Wind"));
  // The text was logged, but as an error: level and text must match on the same line.
  EXPECT_FALSE(capture.Contains(spdlog::level::info, "non existent randomiser"));
  EXPECT_TRUE(capture.Contains(spdlog::level::debug, "quiet detail"))
      << "debug lines are captured even though the logger normally drops them";
  EXPECT_EQ(capture.Lines(),
            (std::vector<std::string>{
                "Show ui: MainMenu", "Attempted to access a non existent randomiser with name:Wind",
                "quiet detail"}));
  EXPECT_FALSE(capture.Contains("Show ui: Options"));
}

TEST(LogCapture, CountsRepeatsAndClears) {
  LogCapture capture;
  spdlog::info("stop fling");
  spdlog::info("stop fling");
  EXPECT_EQ(capture.Count("stop fling"), 2);
  capture.Clear();
  EXPECT_EQ(capture.Count("stop fling"), 0);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogCapture, RestoresTheLoggerWhenDestroyed) {
  auto logger = spdlog::default_logger();
  const size_t sinksBefore = logger->sinks().size();
  const auto levelBefore = logger->level();
  {
    LogCapture outer;
    {
      LogCapture inner;
      spdlog::warn("both hear this");
      EXPECT_TRUE(inner.Contains("both hear this"));
    }
    // The inner capture is gone by now. Its end must remove just its own sink and return the level
    // to the trace set by the outer one, or the outer would miss lines.
    spdlog::warn("only the outer hears this");
    EXPECT_TRUE(outer.Contains("both hear this"));
    EXPECT_TRUE(outer.Contains("only the outer hears this"));
    EXPECT_EQ(logger->level(), spdlog::level::trace);
  }
  EXPECT_EQ(logger->sinks().size(), sinksBefore);
  EXPECT_EQ(logger->level(), levelBefore);
}

}  // namespace
}  // namespace engine

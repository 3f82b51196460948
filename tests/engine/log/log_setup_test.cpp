/*
 * Checks that logging can be sent to a file, and that a file which cannot be opened is reported on
 * stderr while logging carries on. Setup works on the process-wide default logger, so each test
 * ends with a bare SetupLogging() to leave its file behind.
 */
#include "engine/log/log_setup.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/log/log_capture.h"

namespace engine {
namespace {

// Gives the running test an empty folder. The test's name keeps tests apart, and removing the
// folder first clears what an earlier run left.
std::filesystem::path TempDir() {
  auto dir =
      std::filesystem::temp_directory_path() /
      ("handhold_log_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file that cannot be opened reads as an empty string, so the caller's check on the text fails.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SetupLogging, WritesTimeLevelAndTextToTheLogFile) {
  auto file = TempDir() / "run.log";
  ASSERT_TRUE(SetupLogging(file.string()));
  spdlog::info("Fling ready!");
  spdlog::warn("careful");
  // The file is read while the logger still holds it open, so buffered lines must be written out
  // first.
  spdlog::default_logger()->flush();

  std::string text = ReadFile(file);
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] Fling ready!\n)")))
      << text;
  EXPECT_NE(text.find("[warning] careful"), std::string::npos) << text;
  SetupLogging();
}

TEST(SetupLogging, AnUnwritableFileIsReportedAndTheConsoleCarriesOn) {
  auto file = TempDir() / "missing_folder" / "run.log";
  std::filesystem::remove_all(file.parent_path());
  // The file sink would create the folder; a plain file in the way makes it fail.
  std::ofstream(file.parent_path().string()) << "not a folder";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(SetupLogging(file.string()));
  std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("Cannot write the log file " + file.string()), std::string::npos)
      << console;
  LogCapture capture;
  spdlog::info("still logging");
  EXPECT_TRUE(capture.Contains("still logging"));
  SetupLogging();
}

}  // namespace
}  // namespace engine

/*
 * Checks which addresses are handed to the opener program and how launch failures are reported.
 * The fixture puts a small script in the program's place, and the script's record shows what
 * arrived, or by its absence that nothing was started. Because the launched program runs detached,
 * the tests wait for the record rather than for the program. The remaining tests need no script:
 * they check the address rule alone, or launch a program that is missing or broken.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/log/log_capture.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// A stand-in for xdg-open that writes the arguments it was given, one per line, to a file.
class RecordingOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    script_ = temp_.Path() / "fake-xdg-open";
    record_ = temp_.Path() / "args";
    // The script writes the argument count, then one argument per line. It fills a .tmp file and
    // renames it, so once the record exists it is complete.
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record_.string()
                           << ".tmp' && mv '" << record_.string() << ".tmp' '" << record_.string()
                           << "'\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }

  // The launcher runs detached; wait (bounded) for its record to appear.
  std::string Recorded() {
    // Waits at most 1000 times 10 ms, about ten seconds. If the record never appears the read
    // gives an empty string and the comparison fails.
    for (int i = 0; i < 1000 && !std::filesystem::exists(record_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TempFolder temp_;
  std::filesystem::path script_;
  std::filesystem::path record_;
};

TEST_F(RecordingOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
  // Characters a shell would act on reach the program untouched.
  const std::string url = "https://example.com/a;b?q=$(touch%20x)&r=`id`|more'\"";
  EXPECT_TRUE(UrlOpener(script_.string()).Open(url));
  // The leading 1 is the argument count; a split address would give a higher number.
  EXPECT_EQ(Recorded(), "1\n" + url + "\n");
}

TEST_F(RecordingOpener, RefusesAddressesThatAreNotWebPages) {
  LogCapture capture;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "-x https://a.b",
                          "ftp://example.com", "https://", "http:///path", "https://exa mple.com",
                          "https://example.com/\n", "mailto:someone@example.com", ""}) {
    EXPECT_FALSE(UrlOpener(script_.string()).Open(url)) << url;
  }
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "only http:// and https:// addresses"));
  // A program started by mistake would leave its record a little later, so the check waits briefly
  // before looking.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(record_)) << "nothing was started";
}

TEST(UrlOpener, AcceptsWebAddressesInAnyCaseOfScheme) {
  for (const char* url : {"https://example.com", "http://example.com:8080/path?x=1#top",
                          "HTTPS://Example.com/", "https://[::1]/"}) {
    EXPECT_TRUE(UrlOpener::IsOpenable(url)) << url;
  }
}

TEST(UrlOpener, AMissingProgramIsReportedNotStarted) {
  LogCapture capture;
  EXPECT_FALSE(UrlOpener("handhold-no-such-program").Open("https://example.com"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "was not found; install xdg-utils"));
}

TEST(UrlOpener, AProgramThatCannotBeExecutedIsReported) {
  TempFolder temp;
  auto bad = temp.Path() / "not-a-program";
  // Executable bit set but no interpreter line and not a binary: execve fails with ENOEXEC.
  std::ofstream(bad) << "\x7f"
                     << "ELF garbage";
  // With the executable bit set, the failure comes from executing the file and not from its
  // permissions.
  std::filesystem::permissions(bad, std::filesystem::perms::owner_all);
  LogCapture capture;
  // The failure has to reach the caller through the return value, even though a launched program
  // runs detached.
  EXPECT_FALSE(UrlOpener(bad.string()).Open("https://example.com"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "starting"));
}

}  // namespace
}  // namespace engine

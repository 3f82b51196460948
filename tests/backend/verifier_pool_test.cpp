// The pool of verifier processes, with small shell scripts for verifiers: answers are read back,
// a verifier that crashes or hangs is replaced and its replay fails, and a full queue refuses at
// once instead of waiting.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include "backend/verify/verifier_pool.h"

namespace handhold::backend {
namespace {

class VerifierPoolTest : public ::testing::Test {
 protected:
  // The random number in the name gives each test its own directory, so scripts and marker files
  // from another run can't be picked up.
  void SetUp() override {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("handhold-pool-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A verifier: `body` runs once per request line (in $line), in a loop until input ends.
  std::string Script(const std::string& name, const std::string& body,
                     const std::string& version = "echo handhold-verify test") {
    const auto path = dir / name;
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before anyone runs it. The version question is answered ahead of the read loop,
    // so it needs no input.
    std::ofstream(path) << "#!/bin/sh\n"
                        << "if [ \"$1\" = --version ]; then " << version << "; exit 0; fi\n"
                        << "while read -r line; do\n"
                        << body << "\n"
                        << "done\n";
    ::chmod(path.c_str(), 0755);
    return path.string();
  }
  // The scripts answer without looking at the claim; 120 is simply the score their verified
  // answers give as well.
  static ReplayClaim Claim() { return {"HHRP", "Infinite", 20810, 120}; }

  std::filesystem::path dir;
};

TEST_F(VerifierPoolTest, AnswersAreReadBackAndAVersionIsAsked) {
  const std::string answer =
      R"(echo '{"verdict":"not-reached","score":119,"message":"the replayed run scored 119"}')";
  VerifierPool pool({.executable = Script("answer.sh", answer), .workers = 2, .queue = 4});
  // Three checks on two workers, so at least one worker has to serve a second replay.
  for (int i = 0; i < 3; ++i) {
    const ReplayCheck check = pool.Check(Claim());
    EXPECT_EQ(check.verdict, ReplayVerdict::NotReached);
    EXPECT_EQ(check.replayedScore, 119);
    EXPECT_EQ(check.message, "the replayed run scored 119");
  }
  // The version comes back without the newline that echo puts after it.
  EXPECT_EQ(VerifierPool::VersionOf(Script("v.sh", answer)), "handhold-verify test");
  EXPECT_FALSE(VerifierPool::VersionOf((dir / "missing").string()));
  // This script exits with status 3 when asked for its version, which must count as having none.
  EXPECT_FALSE(VerifierPool::VersionOf(Script("bad.sh", answer, "exit 3")));
}

TEST_F(VerifierPoolTest, ACrashedHungOrGarbledVerifierFailsItsReplayAndIsReplaced) {
  // Each verifier process answers its first replay badly and the next one well.
  const auto marker = (dir / "seen").string();
  struct Case {
    const char* name;
    std::string bad;
  };
  // The exec in the hanging case turns the shell itself into sleep, so ending that one process
  // leaves no sleeping child behind.
  const Case cases[] = {
      {"crashes", "exit 1"},
      {"hangs", "exec sleep 30"},
      {"garbles", "echo 'not json'"},
      {"names no verdict", R"(echo '{"verdict":"maybe"}')"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker for each case; with a shared one, only the first case would ever misbehave.
    const std::string seen = marker + std::to_string(n++);
    // The marker is a file, so it outlives the process that made it. It is touched before the bad
    // step because exit and exec never come back to the script. Whichever process reads the next
    // request finds the marker and answers well.
    const std::string body = "if [ -e " + seen +
                             " ]; then echo '{\"verdict\":\"verified\",\"score\":120}'; " +
                             "else touch " + seen + "; " + c.bad + "; fi";
    // With one worker, the second check depends on that worker having recovered. The 300 ms limit
    // is far below the 30 seconds of sleep, so the hang ends by timeout. Each pool is gone at the
    // end of its round, before flaky.sh is written again.
    VerifierPool pool({.executable = Script("flaky.sh", body),
                       .workers = 1,
                       .queue = 2,
                       .timeout = std::chrono::milliseconds(300)});
    EXPECT_EQ(pool.Check(Claim()).verdict, ReplayVerdict::Failed);
    const ReplayCheck next = pool.Check(Claim());
    EXPECT_EQ(next.verdict, ReplayVerdict::Verified) << next.message;
    EXPECT_EQ(next.replayedScore, 120);
  }
  // With no program to start, a check must still return a verdict and not block.
  VerifierPool missing({.executable = (dir / "missing").string(), .workers = 1, .queue = 1});
  EXPECT_EQ(missing.Check(Claim()).verdict, ReplayVerdict::Failed);
}

TEST_F(VerifierPoolTest, AFullQueueRefusesAtOnce) {
  const auto started = dir / "started";
  const auto go = dir / "go";
  // The script reports through one file that it has begun and holds its answer until the other
  // file appears, so the test decides how long the worker stays busy.
  const std::string body =
      "touch " + started.string() + "; while [ ! -e " + go.string() +
      " ]; do sleep 0.01; done; echo '{\"verdict\":\"verified\",\"score\":120}'";
  VerifierPool pool({.executable = Script("gate.sh", body), .workers = 1, .queue = 1});
  // Check blocks until there is a verdict, so the first two calls need threads of their own.
  auto running = std::async(std::launch::async, [&] { return pool.Check(Claim()); });
  // Waits until the first claim has left the queue for the worker. Otherwise it could still hold
  // the only place, and the second call would be the one refused.
  while (!std::filesystem::exists(started))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto queued = std::async(std::launch::async, [&] { return pool.Check(Claim()); });
  while (pool.Waiting() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // One claim is running and one is waiting, so this third one finds no place. It runs on the
  // test's own thread before the gate opens; if it waited instead of refusing, the test would
  // never get further.
  const ReplayCheck refused = pool.Check(Claim());
  EXPECT_EQ(refused.verdict, ReplayVerdict::Busy);
  // Creating the file opens the gate for both: the running script leaves its loop, and the queued
  // claim then finds the file already there.
  std::ofstream(go) << "";
  EXPECT_EQ(running.get().verdict, ReplayVerdict::Verified);
  EXPECT_EQ(queued.get().verdict, ReplayVerdict::Verified);
}

}  // namespace
}  // namespace handhold::backend

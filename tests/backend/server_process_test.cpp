// The real handhold-backend binary: served on a free loopback port, written to, killed with
// SIGKILL, restarted, and read back; plus its operator commands, SIGTERM and command line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>

#include "backend/service/secure_random.h"
#include "backend/storage/storage.h"
#include "backend_test_fixture.h"
#include "online/transport/http_transport.h"

// POSIX leaves this declaration to the program. Handing it to posix_spawn gives the server the
// test's environment as it is at that moment, which the NOTIFY_SOCKET test relies on.
extern char** environ;

namespace handhold::backend::test {
namespace {

// Runs the server binary with arguments, its stdout on a pipe.
class ServerProcess {
 public:
  // Returns as soon as the process is spawned, not when it is ready; ReadUntil on its address line
  // is the way to wait for that. Failures use EXPECT because the ASSERT macros return from the
  // function, which a constructor does not allow.
  explicit ServerProcess(const std::vector<std::string>& args) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Usage texts and log lines would only clutter the test output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all = {HANDHOLD_BACKEND_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, so all must stay unchanged until the spawn call
    // has returned.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid, HANDHOLD_BACKEND_BINARY, &actions, nullptr, argv.data(), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read reports the end of output once the server is gone.
    // Left open, ReadUntil would sit out its whole deadline after an early exit.
    close(pipeFds[1]);
    output = pipeFds[0];
  }

  ~ServerProcess() {
    // Wait sets pid to -1, so a process already reaped is not signalled again under a number the
    // system may have given to another one.
    if (pid > 0) {
      kill(pid, SIGKILL);
      Wait();
    }
    close(output);
  }

  // Reads stdout until a line matches `pattern` (5 s at most); returns its first group.
  std::string ReadUntil(const std::regex& pattern) {
    // The text gathers across reads because a line can arrive in pieces. It is local to the call:
    // what was read beyond the match is gone for the next call.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd fd{output, POLLIN, 0};
      // Short waits of 100 ms let the loop look at the deadline again while the server is silent.
      if (poll(&fd, 1, 100) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(output, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      std::smatch match;
      if (std::regex_search(text, match, pattern)) return match[1];
    }
    ADD_FAILURE() << "the server never printed the line; it printed: " << text;
    return "";
  }

  pid_t Pid() const { return pid; }

  // Returns the raw wait status, to be read with WIFEXITED and WEXITSTATUS. It blocks until the
  // process has ended, so what the process held is released when this returns.
  int Signal(int signal) {
    kill(pid, signal);
    return Wait();
  }

  // Call it once per process: with pid at -1, waitpid would wait for any child. There is no time
  // limit, so the process must be about to end.
  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

 private:
  pid_t pid = -1;
  int output = -1;
};

// Gives the exit code, or -1 when a signal ended the process. The output is not read while
// waiting, so this suits commands that print little.
int RunToExit(const std::vector<std::string>& args) {
  ServerProcess process(args);
  const int status = process.Wait();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Outcome {
  int exitCode = -1;
  std::string errors;  // what it wrote to stderr
};

// Runs the binary to its end, reading its stderr. As root, `unprivileged` runs it as nobody, for
// whom file permissions hold.
Outcome RunCapturingErrors(const std::vector<std::string>& args, bool unprivileged = false) {
  // Uses fork instead of ServerProcess because the child has to give up its root rights between
  // fork and exec.
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  std::vector<std::string> all = {HANDHOLD_BACKEND_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    // The group goes first, since after setuid the process may no longer change it. The codes 120
    // and 121 mark a failed set-up or exec and stay apart from the 0, 1 and 2 the tests expect of
    // the server. _exit leaves without running the test program's own exit handlers.
    if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(120);
    execv(HANDHOLD_BACKEND_BINARY, argv.data());
    _exit(121);
  }
  close(pipeFds[1]);
  Outcome outcome;
  char buffer[512];
  // Reads to the end before waiting for the exit. The other way round, a child with more output
  // than the pipe holds would block on writing while the parent waits for it.
  for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    outcome.errors.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class ServerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("handhold-server-test-" + RandomHex(8));
    std::filesystem::create_directories(folder);
    database = (folder / "backend.sqlite3").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Port 0 lets the system pick a free port, which the server's address line then reveals. A
  // restart keeps the database but may get another port, so url is overwritten and transports to
  // the old address must be made anew.
  std::unique_ptr<ServerProcess> Start(std::string& url) {
    auto process = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", database});
    const std::string port = process->ReadUntil(std::regex("listening on 127\\.0\\.0\\.1:(\\d+)"));
    url = "http://127.0.0.1:" + port;
    return process;
  }

  std::filesystem::path folder;
  std::string database;
};

TEST_F(ServerProcessTest, AcknowledgedWritesSurviveKill9) {
  std::string url;
  auto server = Start(url);
  HttpTransport transport(url);
  const auto login = transport.Send("", LoginRequest{kHandholdTitleId, "device-1", true, true});
  ASSERT_TRUE(login.Ok()) << login.Error().message;
  const std::string ticket = login.Value().sessionTicket;
  ASSERT_TRUE(transport.Send(ticket, UpdateDisplayNameRequest{"Summit Sam"}).Ok());
  ASSERT_TRUE(transport.Send(ticket, UpdateStatisticsRequest{{{kTimedClimbFixed, -1234}}}).Ok());
  ASSERT_TRUE(transport.Send(ticket, UpdateStatisticsRequest{{{kInfiniteClimb, 4321}}}).Ok());
  // Taken before the kill so that the board's version can be compared across the restart.
  const auto before =
      transport.Send(ticket, LeaderboardRequest{kTimedClimbFixed, 0, 10, std::nullopt});
  ASSERT_TRUE(before.Ok());
  // SIGKILL cannot be caught, so the server gets no chance to save anything on the way out. Signal
  // also waits for its end, so the restart does not meet a database still in use.
  server->Signal(SIGKILL);

  // The new server starts before the old object is destroyed. That is harmless because the old
  // process is already reaped, and its destructor only closes the pipe.
  server = Start(url);
  HttpTransport after(url);
  // The ticket from before the kill is used without a new login, so the session has to come back
  // from the database too, along with the name, the score and the player id.
  const auto page = after.Send(ticket, LeaderboardRequest{kTimedClimbFixed, 0, 10, std::nullopt});
  ASSERT_TRUE(page.Ok()) << "the ticket is still valid: " << page.Error().message;
  ASSERT_EQ(page.Value().entries.size(), 1u);
  EXPECT_EQ(page.Value().version, before.Value().version);
  EXPECT_EQ(page.Value().entries[0].displayName, "Summit Sam");
  EXPECT_EQ(page.Value().entries[0].statValue, -1234);
  EXPECT_EQ(page.Value().entries[0].playerId, login.Value().playerId);
  const auto summary = after.Send(
      ticket, ExecuteFunctionRequest{kGetQuickLBDetails,
                                     {{"RequestedTitleDataKey", kInfinitePlayerCountToday},
                                      {"RequestedStatisticName", kInfiniteClimb},
                                      {"VersionOffset", 0}},
                                     true});
  ASSERT_TRUE(summary.Ok());
  EXPECT_EQ(summary.Value().functionResult["PlayerScore"], 4321);
  EXPECT_EQ(summary.Value().functionResult["TotalPlayerCount"], "1");
}

TEST_F(ServerProcessTest, AKillDuringAStreamOfWritesLosesNothingAcknowledged) {
  for (int round = 0; round < 3; ++round) {
    std::string url;
    auto server = Start(url);
    const std::string device = "device-" + std::to_string(round);
    // -1 means that no write has been confirmed yet; values start at 1.
    std::atomic<std::int32_t> acknowledged{-1};
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    // Several writers so the kill can land inside a commit shared by many updates.
    for (int w = 0; w < 4; ++w) {
      // The writer's number is copied because the loop changes it. The rest is shared by
      // reference, which holds because all the threads are joined before the round ends.
      writers.emplace_back([&, w] {
        HttpTransport transport(url);
        const auto login = transport.Send(
            "", LoginRequest{kHandholdTitleId, device + "-" + std::to_string(w), true, true});
        if (!login.Ok()) return;
        for (std::int32_t value = 1; !stop; ++value) {
          // After the kill a send fails, and that is how a writer normally ends; the stop flag
          // covers one that has not noticed yet.
          if (!transport
                   .Send(login.Value().sessionTicket,
                         UpdateStatisticsRequest{{{kInfiniteClimb, value}}})
                   .Ok()) {
            return;
          }
          // Stored only after a successful answer, so it never runs ahead of what the server
          // confirmed. One writer is enough to compare; the others supply the load.
          if (w == 0) acknowledged = value;
        }
      });
    }
    // Kill once writes are flowing, at a different point of the stream each round.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (acknowledged < 1 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The pause is 20, 80 and 140 ms in rounds 0, 1 and 2.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 60 * round));
    server->Signal(SIGKILL);
    stop = true;
    // Joining first makes acknowledged final: a writer may still be storing an answer that arrived
    // just before the kill.
    for (auto& writer : writers) writer.join();
    ASSERT_GT(acknowledged.load(), 0) << "no write was acknowledged before the kill";

    server = Start(url);
    HttpTransport reader(url);
    // Signs in as the device of writer 0, the one whose values acknowledged follows.
    const auto login = reader.Send("", LoginRequest{kHandholdTitleId, device + "-0", false, true});
    ASSERT_TRUE(login.Ok());
    const auto page = reader.Send(login.Value().sessionTicket,
                                  LeaderboardAroundPlayerRequest{kInfiniteClimb, 1, std::nullopt});
    ASSERT_TRUE(page.Ok());
    ASSERT_EQ(page.Value().entries.size(), 1u);
    // The stored value may be ahead, because a write can be committed while its answer is lost in
    // the kill. With 57 acknowledged, 57 or 58 is right and 56 would be a lost write.
    EXPECT_GE(page.Value().entries[0].statValue, acknowledged.load()) << "round " << round;
  }
}

TEST_F(ServerProcessTest, OperatorBanReachesTheRunningServerAndSigtermStopsIt) {
  std::string url;
  auto server = Start(url);
  auto transport = std::make_unique<HttpTransport>(url);
  const auto login = transport->Send("", LoginRequest{kHandholdTitleId, "cheater", true, true});
  ASSERT_TRUE(login.Ok());
  EXPECT_EQ(RunToExit({"ban", login.Value().playerId, "--db", database}), 0);
  // An unknown player is a failed command, exit code 1, not a usage error, which would be 2.
  EXPECT_EQ(RunToExit({"ban", "NOSUCHPLAYER", "--db", database}), 1);
  bool banned = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The ban is written by another process, so the running server may notice it a little later. The
  // loop asks every 50 ms for up to 5 s instead of expecting it at once.
  while (!banned && std::chrono::steady_clock::now() < deadline) {
    const auto time = transport->Send(login.Value().sessionTicket, ServerTimeRequest{});
    banned = !time.Ok() && time.Error().code == static_cast<int>(ErrorCode::AccountBanned);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(banned);
  transport.reset();  // an idle keep-alive connection would hold the graceful stop for seconds
  const int status = server->Signal(SIGTERM);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a clean stop on SIGTERM";
}

TEST_F(ServerProcessTest, ASecondServerOnTheSamePortOrDatabaseRefusesToStart) {
  std::string url;
  auto first = Start(url);
  const std::string port = url.substr(url.rfind(':') + 1);
  // Each attempt shares just one thing with the first server: here the port, with a database of
  // its own, and below the database, with a free port. So each refusal has one possible cause.
  const Outcome samePort = RunCapturingErrors(
      {"--listen", "127.0.0.1:" + port, "--db", (folder / "other.sqlite3").string()});
  EXPECT_EQ(samePort.exitCode, 1);
  EXPECT_NE(samePort.errors.find("in use"), std::string::npos) << samePort.errors;
  const Outcome sameDatabase = RunCapturingErrors({"--listen", "127.0.0.1:0", "--db", database});
  EXPECT_EQ(sameDatabase.exitCode, 1);
  EXPECT_NE(sameDatabase.errors.find("in use by another handhold-backend"), std::string::npos)
      << sameDatabase.errors;
  // The first one serves on, alone.
  HttpTransport transport(url);
  EXPECT_TRUE(transport.Send("", LoginRequest{kHandholdTitleId, "device-1", true, true}).Ok());
  EXPECT_EQ(RunToExit({"disable-requests", "--db", database}), 0)
      << "operator commands still reach a served database";
}

TEST_F(ServerProcessTest, MetricsAreServedOnTheirOwnAddressOnlyWhenAsked) {
  // Both listeners use port 0, so the metrics port has to be read from the output before a client
  // can connect.
  ServerProcess server({"--listen", "127.0.0.1:0", "--metrics-listen", "127.0.0.1:0", "--db",
                        database, "--log-format", "json"});
  // With JSON logs even the address line is a JSON line.
  const std::string port = server.ReadUntil(
      std::regex("\\{\"time\":\"[^\"]+\",\"level\":\"info\",\"msg\":\"handhold-backend metrics on "
                 "127\\.0\\.0\\.1:(\\d+)\"\\}\n"));
  ASSERT_FALSE(port.empty());
  httplib::Client client("127.0.0.1", std::stoi(port));
  const auto page = client.Get("/metrics");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  // The line feed in front ties the match to the start of a line, as the metrics text format has
  // one entry per line.
  EXPECT_NE(page->body.find("\n# TYPE handhold_commit_queue_depth gauge\n"), std::string::npos);
  EXPECT_NE(page->body.find("\nhandhold_boards_in_memory "), std::string::npos);
  // A raw wait status of 0 means a normal exit with code 0; death by a signal would leave it
  // non-zero.
  EXPECT_EQ(server.Signal(SIGTERM), 0) << "both listeners stop cleanly";
  // Off by default: the server starts without a metrics line.
  ServerProcess plain({"--listen", "127.0.0.1:0", "--db", (folder / "b.sqlite3").string()});
  // The group takes everything printed before the address line. [^] matches line feeds as well,
  // which a dot would not, so earlier lines are included.
  const std::string before = plain.ReadUntil(std::regex("([^]*)listening on"));
  EXPECT_EQ(before.find("metrics"), std::string::npos) << before;
}

// systemd is not running here (a container), so the unit's Type=notify is checked the way systemd
// sees it: the datagrams the server sends to $NOTIFY_SOCKET.
TEST_F(ServerProcessTest, ItTellsSystemdWhenItIsReadyAndWhenItStops) {
  const std::string path = (folder / "notify").string();
  // The socket is bound before the server starts, so its first message has somewhere to go and
  // waits in the queue until next reads it.
  const int notify = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(notify, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  ASSERT_EQ(bind(notify, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Returns one datagram per call, in the order sent. On a timeout it returns a text that matches
  // none of the expectations, so the failure message says what happened.
  auto next = [&] {
    pollfd ready{notify, POLLIN, 0};
    if (poll(&ready, 1, 5000) <= 0) return std::string("(nothing within 5 s)");
    char buffer[512];
    const ssize_t got = recv(notify, buffer, sizeof buffer, 0);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  };
  // Set only around the spawn: the child has its own copy of the environment, and servers started
  // by later tests must not report to this socket.
  setenv("NOTIFY_SOCKET", path.c_str(), 1);
  ServerProcess server({"--listen", "127.0.0.1:0", "--db", database});
  unsetenv("NOTIFY_SOCKET");
  const std::string port = server.ReadUntil(std::regex("listening on 127\\.0\\.0\\.1:(\\d+)"));
  const std::string ready = next();
  EXPECT_NE(ready.find("READY=1"), std::string::npos) << ready;
  // The status must name the port actually bound, the same one as on stdout, not the 0 that was
  // asked for.
  EXPECT_NE(ready.find("STATUS=listening on 127.0.0.1:" + port), std::string::npos) << ready;
  const auto health = httplib::Client("127.0.0.1", std::stoi(port)).Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200) << "ready means it answers";
  // Sent directly, not through Signal, so that the stopping message is read before the wait for
  // the exit.
  kill(server.Pid(), SIGTERM);
  const std::string stopping = next();
  EXPECT_NE(stopping.find("STOPPING=1"), std::string::npos) << stopping;
  EXPECT_EQ(server.Wait(), 0);
  close(notify);
}

TEST_F(ServerProcessTest, AWebRootThatIsNoFolderRefusesToStart) {
  std::ofstream(folder / "file.txt") << "not a folder";
  // Covers both ways to fail: a path that does not exist and one that exists as an ordinary file.
  for (const auto& root : {folder / "missing", folder / "file.txt"}) {
    const Outcome outcome = RunCapturingErrors(
        {"--listen", "127.0.0.1:0", "--db", database, "--web-root", root.string()});
    EXPECT_EQ(outcome.exitCode, 1) << root;
    EXPECT_NE(outcome.errors.find("is not a folder"), std::string::npos) << outcome.errors;
  }
}

TEST_F(ServerProcessTest, AReadOnlyDatabaseRefusesToStart) {
  // Made directly: operator commands refuse a database that does not exist yet.
  { Storage storage(database, 5000); }
  ASSERT_TRUE(std::filesystem::exists(database));
  // Read-only for everyone, the owner included.
  std::filesystem::permissions(database, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  // The folder stays writable, so only the database itself is refused.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  // Root ignores permission bits, so as root the test runs the server as nobody, who must also be
  // able to enter the folder. Under any other user the flag changes nothing.
  const Outcome outcome = RunCapturingErrors({"--listen", "127.0.0.1:0", "--db", database}, true);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find("read-only"), std::string::npos) << outcome.errors;
}

TEST_F(ServerProcessTest, AVerifierThatCannotRunRefusesToStartAndVersionSaysWhichItIs) {
  // Only a name: nothing is ever created at this path.
  const std::string missing = (folder / "handhold-verify").string();
  const Outcome outcome =
      RunCapturingErrors({"--listen", "127.0.0.1:0", "--db", database, "--verifier", missing});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find("the verifier " + missing + " cannot be run"), std::string::npos)
      << outcome.errors;
  // --version prints and exits, so the line is read first and the process then reaped. ReadUntil
  // returns the first group, which is why the pattern needs one that is not empty.
  ServerProcess none({"--version"});
  EXPECT_FALSE(
      none.ReadUntil(std::regex("verifier: (none) \\(scores are ranked as sent\\)\n")).empty());
  none.Wait();
  // The verifier that stops a server from starting does not stop --version, which reports it
  // instead.
  ServerProcess broken({"--version", "--verifier", missing});
  EXPECT_FALSE(
      broken.ReadUntil(std::regex("verifier: (.*handhold-verify) \\(cannot be run\\)\n")).empty());
  broken.Wait();
}

TEST_F(ServerProcessTest, CommandLine) {
  // The exit codes follow one scheme: 0 for success, 2 for arguments or settings that cannot be
  // understood, 1 for a sound command that cannot be carried out.
  EXPECT_EQ(RunToExit({"--help"}), 0);
  EXPECT_EQ(RunToExit({"--listen"}), 2);
  EXPECT_EQ(RunToExit({"--listen", "nowhere"}), 2);
  EXPECT_EQ(RunToExit({"--bogus"}), 2);
  EXPECT_EQ(RunToExit({"ban"}), 2);
  EXPECT_EQ(RunToExit({"-h"}), 0);
  // A mistyped database is refused, never made empty; a server needs its database's folder.
  const std::string missing = (folder / "none.sqlite3").string();
  EXPECT_EQ(RunToExit({"ban", "A1B2C3", "--db", missing}), 1);
  EXPECT_EQ(RunToExit({"disable-requests", "--db", missing}), 1);
  // Opening an SQLite database normally creates the file, so the commands have to refuse before
  // they get that far.
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(RunToExit({"--listen", "127.0.0.1:0", "--db", (folder / "no" / "b.sqlite3").string()}),
            1);
  // A configuration file that cannot be read counts as a mistake in the arguments, hence 2 and not
  // 1.
  EXPECT_EQ(RunToExit({"--config", (folder / "none.toml").string()}), 2);
  ServerProcess version({"--version"});
  // The version must open the output and begin with a digit; the group ends at the first space or
  // line feed.
  EXPECT_FALSE(version.ReadUntil(std::regex("^handhold-backend ([0-9][^ \n]*)\n")).empty());
  const int status = version.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace handhold::backend::test

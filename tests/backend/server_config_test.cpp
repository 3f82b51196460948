// handhold-backend's settings from its TOML file and its command line: every option is a key of
// the file, the command line wins, mistakes name the line and the fix; and the database's default
// place and the checks made before opening it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backend/server/command_line.h"
#include "backend/server/config_file.h"
#include "backend/server/database_location.h"
#include "backend/server/server_settings.h"
#include "backend/service/secure_random.h"

namespace handhold::backend::test {
namespace {

// Gives each test a temporary folder with a random name, so tests running side by side do not read
// each other's files. The folder goes away with everything in it after the test.
class ServerConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("handhold-config-test-" + RandomHex(8));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Every call replaces the same backend.toml, the name the expected messages begin with. The
  // temporary stream is closed at the end of its statement, so the text is on disk before the path
  // is returned and parsed.
  std::string Write(const std::string& text) {
    const auto path = folder / "backend.toml";
    std::ofstream(path) << text;
    return path.string();
  }
  // Yields a ServerCommand when the arguments are accepted and the error message when they are
  // not; the tests check which of the two they hold before reading it.
  static std::variant<ServerCommand, std::string> Parse(std::vector<std::string> args) {
    return ParseServerCommandLine(args);
  }

  std::filesystem::path folder;
};

TEST_F(ServerConfigTest, EverySettingIsAKeyOfTheFileAndTheCommandLineWins) {
  const std::string file = Write(R"(# the operator's file
listen = "0.0.0.0:9000"
db = "/srv/handhold/backend.sqlite3"
threads = 16
network-threads = 3
max-connections = 500
max-body-bytes = 4096
requests-per-minute = 60
updates-per-minute = 20
concurrent-per-account = 4
logins-per-minute = 5
address-requests-per-minute = 1000
address-concurrent = 32
address-logins-per-minute = 30
verifier = "/opt/handhold/handhold-verify"
verify-workers = 6
verify-queue = 10
verify-timeout = 12
log-level = "warn"
log-format = "json"
metrics-listen = "127.0.0.1:9100"
clock-start = "2026-12-23T23:55:00Z"
cors-origin = ["https://a.example", "https://b.example"]
web-root = "/usr/share/handhold/web"
)");
  // One option stands before --config and two after it, so the result shows that position does not
  // matter: threads is 16 in the file and 8 here, and 8 must win.
  auto parsed = Parse({"--threads", "8", "--config", file, "--log-level", "debug", "--cors-origin",
                       "https://c.example"});
  // The message is read only if the assertion fails, which is when the variant holds the string;
  // on success that std::get would throw.
  ASSERT_TRUE(std::holds_alternative<ServerCommand>(parsed)) << std::get<std::string>(parsed);
  const ServerCommand& c = std::get<ServerCommand>(parsed);
  EXPECT_EQ(c.http.host, "0.0.0.0");
  EXPECT_EQ(c.http.port, 9000);
  EXPECT_EQ(c.service.databasePath, "/srv/handhold/backend.sqlite3");
  EXPECT_TRUE(c.databaseGiven);
  EXPECT_EQ(c.http.threads, 8);  // the command line, though it came before --config
  EXPECT_EQ(c.http.maxBodyBytes, 4096u);
  EXPECT_EQ(c.http.networkThreads, 3);
  EXPECT_EQ(c.http.maxConnections, 500);
  EXPECT_EQ(c.service.maxRequestsPerWindow, 60);
  EXPECT_EQ(c.service.maxStatisticUpdatesPerWindow, 20);
  EXPECT_EQ(c.service.maxConcurrentRequestsPerAccount, 4);
  EXPECT_EQ(c.service.maxLoginsPerAccountPerWindow, 5);
  EXPECT_EQ(c.service.maxRequestsPerAddressPerWindow, 1000);
  EXPECT_EQ(c.service.maxConcurrentRequestsPerAddress, 32);
  EXPECT_EQ(c.service.maxLoginsPerAddressPerWindow, 30);
  EXPECT_EQ(c.verifier.executable, "/opt/handhold/handhold-verify");
  EXPECT_EQ(c.verifier.workers, 6);
  EXPECT_EQ(c.verifier.queue, 10);
  // The file's plain 12 is taken as seconds.
  EXPECT_EQ(c.verifier.timeout, std::chrono::seconds(12));
  EXPECT_EQ(c.logLevel, "debug");
  EXPECT_EQ(c.logFormat, LogFormat::Json);
  EXPECT_TRUE(c.metricsEnabled);
  EXPECT_EQ(c.metricsHttp.port, 9100);
  EXPECT_EQ(c.clockStart, ParseIso8601("2026-12-23T23:55:00Z"));
  EXPECT_EQ(c.http.webRoot, "/usr/share/handhold/web");
  EXPECT_EQ(c.http.corsOrigins, (std::vector<std::string>{"https://c.example"}))
      << "a list on the command line replaces the file's";
  // The file above names them all, so a new setting must be added to it (and to the shipped one).
  for (const ServerSetting& setting : ServerSettings()) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The line feed in front and the " = " behind match a whole key, so "network-threads" cannot
    // stand in for "threads". This is also why the file text opens with a comment line: the first
    // key, listen, needs a line feed before it.
    EXPECT_NE(text.find("\n" + std::string(setting.name) + " = "), std::string::npos)
        << setting.name;
  }
}

// Both origins must arrive in file order, and the second keeps its port.
TEST_F(ServerConfigTest, AListInTheFileIsKeptWithoutTheOption) {
  auto parsed = Parse({"--config", Write("cors-origin = [\"https://a.example\", "
                                         "\"https://b.example:8443\"]\n")});
  ASSERT_TRUE(std::holds_alternative<ServerCommand>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<ServerCommand>(parsed).http.corsOrigins,
            (std::vector<std::string>{"https://a.example", "https://b.example:8443"}));
}

TEST_F(ServerConfigTest, TheShippedFileReadsAndSetsThePackagedDatabase) {
  // Reads the packaged file from the source tree, so a setting renamed in the code but not in that
  // file fails here.
  auto parsed =
      Parse({"--config", std::string(HANDHOLD_TEST_SOURCE_DIR) + "/packaging/backend.toml"});
  ASSERT_TRUE(std::holds_alternative<ServerCommand>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<ServerCommand>(parsed).service.databasePath,
            "/var/lib/handhold/backend.sqlite3");
  EXPECT_EQ(std::get<ServerCommand>(parsed).verifier.executable, "/usr/bin/handhold-verify");
}

TEST_F(ServerConfigTest, MistakesInTheFileNameTheLineAndTheFix) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"listen = \"127.0.0.1:8787\"\nthreads = \n", "backend.toml:2:"},
      {"\nlisten = \"localhost\"\n", "backend.toml:2: listen wants HOST:PORT"},
      {"threads = \"8\"\n", "backend.toml:1: threads wants a whole number without quotes"},
      {"threads = 8.5\n", "threads wants a whole number"},
      {"threads = 0\n", "threads wants a number from 1 to 4096, not \"0\""},
      {"db = 7\n", "db wants text in quotes"},
      {"\n\nthread = 8\n", "backend.toml:3: unknown setting \"thread\""},
      {"[server]\nlisten = \"127.0.0.1:1\"\n", "unknown setting \"server\""},
      {"log-level = \"loud\"\n", "log-level wants trace, debug, info, warn, error or off"},
      {"requests-per-minute = -1\n", "requests-per-minute wants a whole number from 0"},
      {"log-format = \"xml\"\n", "log-format wants text or json, not \"xml\""},
      {"metrics-listen = \"9187\"\n", "metrics-listen wants HOST:PORT"},
      {"clock-start = \"Wednesday\"\n", "clock-start wants a UTC date and time"},
      {"cors-origin = [\"https://a.example\", 7]\n", "cors-origin wants texts in quotes"},
      {"cors-origin = \"*\"\n", "backend.toml:1: cors-origin wants an origin"},
  };
  for (const Case& c : cases) {
    // Adds the file text to any failure below, since the assertions do not say which row they
    // belong to.
    SCOPED_TRACE(c.text);
    auto parsed = Parse({"--config", Write(c.text)});
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // Only a part of the message has to match, so rows without "backend.toml:" check the wording
    // and leave the position open.
    EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
        << std::get<std::string>(parsed);
  }
  auto missing = Parse({"--config", (folder / "none.toml").string()});
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_NE(std::get<std::string>(missing).find("cannot read the configuration file"),
            std::string::npos);
  // The command line says the same things with its dashes.
  auto option = Parse({"--threads", "0"});
  ASSERT_TRUE(std::holds_alternative<std::string>(option));
  // Compared whole: from the command line the message starts with the option and carries no file
  // name or line number.
  EXPECT_EQ(std::get<std::string>(option), "--threads wants a number from 1 to 4096, not \"0\"");
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. The old value is copied before the change, because the
  // pointer from getenv may not survive setenv, and nullopt remembers that the variable was not
  // set, which differs from being empty.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Undone in reverse so that a name set twice ends at its first value: with HOME at /a, setting
    // /b and then /c saves /a and /b, and the loop restores /b and then /a.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ServerConfigTest, TheDefaultDatabaseIsTheServicesStateFolderElseTheUsers) {
  struct Case {
    const char* state;
    const char* xdg;
    const char* home;
    std::optional<std::string> expected;
  };
  // A null leaves the variable unset. The rows follow the order of preference: the service's state
  // folder first, and of a colon-separated list its first entry; then XDG_STATE_HOME, but only as
  // an absolute path, so "relative" falls through to the home folder; with none of them there is
  // no default.
  const Case cases[] = {
      {"/var/lib/handhold", "/x", "/home/op", "/var/lib/handhold/backend.sqlite3"},
      {"/var/lib/handhold:/var/lib/other", nullptr, nullptr, "/var/lib/handhold/backend.sqlite3"},
      {nullptr, "/home/op/state", "/home/op", "/home/op/state/handhold/backend.sqlite3"},
      {nullptr, "relative", "/home/op", "/home/op/.local/state/handhold/backend.sqlite3"},
      {nullptr, nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // Lives for one row. All three variables are set or unset each time, so neither the previous
    // row nor the environment of the test run can decide the result.
    ScopedEnvironment env;
    env.Set("STATE_DIRECTORY", c.state);
    env.Set("XDG_STATE_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(DefaultDatabasePath(), c.expected)
        << (c.state ? c.state : "-") << " " << (c.xdg ? c.xdg : "-");
    // With no arguments the database path can only come from the default, so parsing has to fail
    // exactly when there is none.
    auto parsed = Parse({});
    EXPECT_EQ(std::holds_alternative<ServerCommand>(parsed), c.expected.has_value());
  }
}

TEST_F(ServerConfigTest, TheDatabaseFolderMustExistAndOperatorsNeedTheDatabase) {
  ServerCommand serve;
  serve.databaseGiven = true;
  serve.service.databasePath = (folder / "missing" / "backend.sqlite3").string();
  // CheckDatabaseLocation returns the complaint as text, and an empty text when the place is
  // accepted.
  EXPECT_NE(CheckDatabaseLocation(serve).find("the database folder " +
                                              (folder / "missing").string() + " does not exist"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "a named folder is never made";

  // The default place is the server's own: it is made, private.
  ServerCommand fallback = serve;
  // The path stays the same and only this flag changes, so it alone decides between refusing a
  // missing folder and making it.
  fallback.databaseGiven = false;
  EXPECT_EQ(CheckDatabaseLocation(fallback), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "missing"));
  // The mask leaves the permission bits to compare, which must be 0700: everything for the owner,
  // nothing for group or others.
  EXPECT_EQ(std::filesystem::status(folder / "missing").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

  ServerCommand ban;
  ban.kind = ServerCommand::Kind::Ban;
  // The step above has made the folder by now, so the refusal is about the file alone.
  ban.service.databasePath = (folder / "missing" / "backend.sqlite3").string();
  EXPECT_NE(CheckDatabaseLocation(ban).find("no database at"), std::string::npos);
  // An empty file is enough: this check asks whether the database is there, not what it holds.
  std::ofstream(ban.service.databasePath) << "";
  EXPECT_EQ(CheckDatabaseLocation(ban), "");
}

}  // namespace
}  // namespace handhold::backend::test

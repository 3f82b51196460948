/*
 * Checks where the data and cache folders are placed, how the data folder is created, and which
 * file names it accepts. The location tests steer the result through environment variables, which
 * ScopedEnv restores when its scope ends. The folder tests work on real directories inside a
 * TempFolder and read the modes back with stat. Refusals are checked twice, by the empty result
 * and by the logged error.
 */
#include "engine/platform/data_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/log/log_capture.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name saves the old value; saving again would record the test's own
    // value and restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // nullopt records that the variable was unset, so the destructor removes it instead of
      // leaving it empty.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataDirectory, DefaultRootFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/ann", "/xdg/data/handhold"},
      {nullptr, "/home/ann", "/home/ann/.local/share/handhold"},
      {"", "/home/ann", "/home/ann/.local/share/handhold"},
      // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
      {"relative/data", "/home/ann", "/home/ann/.local/share/handhold"},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so one case's variables are put back before the next case starts.
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    auto root = DataDirectory::DefaultRoot();
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->string(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataDirectory, CachesFollowXdgCacheHomeThenHome) {
  struct Case {
    const char* xdg;
    std::string expected;
  };
  for (const Case& c :
       {Case{"/xdg/cache", "/xdg/cache/handhold"}, Case{nullptr, "/home/ann/.cache/handhold"},
        Case{"relative/cache", "/home/ann/.cache/handhold"}}) {
    ScopedEnv env;
    env.Set("XDG_CACHE_HOME", c.xdg);
    // Set to a different place to show that the cache root does not follow the data variable.
    env.Set("XDG_DATA_HOME", "/xdg/data");
    env.Set("HOME", "/home/ann");
    auto root = DataDirectory::DefaultCacheRoot();
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->string(), c.expected) << "XDG_CACHE_HOME=" << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataDirectory, OverrideWinsOverTheStandardLocation) {
  ScopedEnv env;
  env.Set("XDG_DATA_HOME", "/xdg/data");
  // An override is taken as it stands, with no handhold folder appended, unlike the standard
  // location below.
  EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path("/tmp/elsewhere"))->Root(),
            "/tmp/elsewhere");
  EXPECT_EQ(DataDirectory::Resolve(std::nullopt)->Root(), "/xdg/data/handhold");
}

TEST(DataDirectory, CreatesMissingFoldersPrivateOnFirstUse) {
  TempFolder temp;
  // Two levels are missing, so the parent has to be created as well.
  DataDirectory dir(temp.Path() / "nested" / "handhold");
  EXPECT_FALSE(std::filesystem::exists(dir.Root())) << "nothing is created before it is used";

  auto file = dir.File("playerdata.sav");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, dir.Root() / "playerdata.sav");
  struct stat st {};
  ASSERT_EQ(stat(dir.Root().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((temp.Path() / "nested").c_str(), &st), 0);
  // For the parent, only the absence of group and other permissions is required, not an exact
  // mode.
  EXPECT_EQ(st.st_mode & 0077, 0u);
}

TEST(DataDirectory, AnExistingFolderKeepsItsMode) {
  TempFolder temp;
  // Sets the mode outright, so the check does not depend on the umask or on how the folder was
  // made.
  std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
  DataDirectory dir(temp.Path());
  ASSERT_TRUE(dir.Ensure());
  struct stat st {};
  ASSERT_EQ(stat(temp.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST(DataDirectory, RefusesNamesThatLeaveTheFolder) {
  TempFolder temp;
  DataDirectory dir(temp.Path());
  LogCapture capture;
  // The last name is built with an explicit length, since a plain literal would end at the NUL and
  // arrive as "a".
  for (const std::string& name : std::vector<std::string>{
           "", ".", "..", "../escape", "a/b", "/playerdata.sav", "a\\b", std::string("a\0b", 3)}) {
    EXPECT_FALSE(dir.File(name).has_value()) << "name: " << name;
  }
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Refused the data file name"));
  // Dots are refused only when they make up the whole name "." or ".."; as part of a longer name
  // they are harmless.
  for (const char* name : {"playerdata.sav", "device_id", "..hidden", "a..b", ".cache"}) {
    EXPECT_TRUE(dir.File(name).has_value()) << "name: " << name;
  }
}

TEST(DataDirectory, AFileWhereTheFolderShouldBeIsReported) {
  TempFolder temp;
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // folder is asked for.
  std::ofstream(temp.Path() / "handhold") << "in the way";
  DataDirectory dir(temp.Path() / "handhold");
  LogCapture capture;
  EXPECT_FALSE(dir.File("playerdata.sav").has_value());
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "is not a folder"));
}

}  // namespace
}  // namespace engine

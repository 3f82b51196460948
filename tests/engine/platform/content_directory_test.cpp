// Finding the game's content from where the executable is: installed, in a build tree, or told.
#include "engine/platform/content_directory.h"

#include <gtest/gtest.h>

#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(ContentDirectory, FoundBesideOrAboveTheExecutablesFolder) {
  TempFolder temp;
  const auto root = temp.Path();
  const auto content = root / "usr" / "share" / "handhold" / "content";
  std::filesystem::create_directories(content);
  std::filesystem::create_directories(root / "usr" / "bin");
  std::filesystem::create_directories(root / "build" / "share" / "handhold" / "content");
  std::filesystem::create_directories(root / "build" / "tests" / "engine" / "render");
  struct Case {
    std::filesystem::path executableFolder, expected;
  };
  for (const Case& c : {
           // An install: <prefix>/bin and <prefix>/share.
           Case{root / "usr" / "bin", content},
           // A build tree's test, four folders below the build folder.
           Case{root / "build" / "tests" / "engine" / "render",
                root / "build" / "share" / "handhold" / "content"},
           // Nothing found: the installed place is named, for the message.
           Case{root / "elsewhere" / "bin", root / "elsewhere" / "share" / "handhold" / "content"},
       }) {
    EXPECT_EQ(ContentDirectory::LocateFrom(c.executableFolder), c.expected) << c.executableFolder;
  }
}

TEST(ContentDirectory, TheTestsOwnBuildTreeHasContent) {
  EXPECT_TRUE(std::filesystem::is_directory(ContentDirectory::Locate() / "art"))
      << ContentDirectory::Locate();
}

}  // namespace
}  // namespace engine

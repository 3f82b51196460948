/*
 * Checks that a device id is made once, stored in the data folder and read back on later starts.
 * The tests call LoadOrCreate against real files, so a second call on the same folder stands for
 * the next start. A damaged file leads to a new stored id, and a folder that cannot be written
 * still yields a valid one.
 */
#include "engine/platform/device_id.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "engine/log/log_capture.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// A file that cannot be opened reads as an empty string, so a missing id fails the comparison.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DeviceId, IsCreatedOnceAndReusedOnLaterStarts) {
  TempFolder temp;
  DataDirectory dir(temp.Path() / "handhold");
  std::string first = DeviceId::LoadOrCreate(dir);
  EXPECT_TRUE(DeviceId::IsValid(first)) << first;
  // The file ends in a newline that is not part of the returned id.
  EXPECT_EQ(ReadAll(dir.Root() / "device_id"), first + "\n");
  EXPECT_EQ(DeviceId::LoadOrCreate(dir), first);

  struct stat st {};
  ASSERT_EQ(stat((dir.Root() / "device_id").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u) << "only the user may read the id";
  // Any other entry here would be something left over from writing the id.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Root())) {
    EXPECT_EQ(entry.path().filename(), "device_id") << "no temporary file is left behind";
  }
}

TEST(DeviceId, FreshIdsDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) ids.insert(DeviceId::Generate());
  EXPECT_EQ(ids.size(), 50u);
}

TEST(DeviceId, ADamagedFileIsReplaced) {
  // Covers an empty file, one too short, upper-case digits, two characters too many, and letters
  // outside hexadecimal.
  for (std::string damaged :
       {"", "short", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef00",
        "zz23456789abcdef0123456789abcdef"}) {
    TempFolder temp;
    DataDirectory dir(temp.Path());
    std::ofstream(temp.Path() / "device_id") << damaged;
    LogCapture capture;
    std::string id = DeviceId::LoadOrCreate(dir);
    EXPECT_TRUE(DeviceId::IsValid(id)) << "from: " << damaged;
    EXPECT_NE(id, damaged);
    EXPECT_TRUE(capture.Contains(spdlog::level::warn, "is damaged"));
    EXPECT_EQ(DeviceId::LoadOrCreate(dir), id) << "the replacement is kept";
  }
}

TEST(DeviceId, AnUnwritableFolderStillGivesAnIdForThisRun) {
  // Permission bits do not stop root from writing, so the failure could not be produced.
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TempFolder temp;
  // Without the write bit the folder can still be listed and entered, but no file can be created
  // in it.
  std::filesystem::permissions(
      temp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  DataDirectory dir(temp.Path());
  LogCapture capture;
  std::string id = DeviceId::LoadOrCreate(dir);
  EXPECT_TRUE(DeviceId::IsValid(id));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Cannot write the device id file"));
}

}  // namespace
}  // namespace engine

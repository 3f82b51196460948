// The save file on disk: first launch, round trips, byte-identical re-saves, and files that
// cannot be read, which must be kept aside rather than overwritten.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/player_data_format.h"
#include "core/save_system.h"
#include "engine/log/log_capture.h"

namespace handhold {
namespace {

namespace fs = std::filesystem;

// Every test gets a fresh fixture, so each one works in its own randomly named directory under the
// system's temporary folder. The helpers look at files directly rather than through SaveSystem,
// which lets tests compare exact bytes and plant broken files.
class SaveSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    directory = fs::temp_directory_path() / ("handhold_save_test_" + std::to_string(rd()));
    fs::create_directories(directory);
  }
  // Takes subdirectories with it, such as the blocked one made by the failed-save test.
  void TearDown() override { fs::remove_all(directory); }

  // A file that cannot be opened gives an empty vector, just as an empty file does.
  std::vector<uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before tests compare them
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path directory;
};

TEST_F(SaveSystemTest, FirstLaunchWritesAndReturnsTheDefaults) {
  SaveSystem saves(directory);
  PlayerData data = saves.LoadPlayerData();
  EXPECT_EQ(data, PlayerData{});
  EXPECT_EQ(data.storedPlayfabDay, -1);
  // Loading alone has created the file, and nothing else is left beside it.
  EXPECT_EQ(Files(), std::vector<std::string>{"playerdata.sav"});
  EXPECT_EQ(Read(directory / "playerdata.sav"), PlayerDataFormat::Encode(PlayerData{}));
}

TEST_F(SaveSystemTest, SavedRecordLoadsBackAndResavesIdentically) {
  SaveSystem saves(directory);
  PlayerData data;
  data.currency = 250;
  data.playerName = "Rope";
  // The default list holds one unlocked entry, so this keeps it and adds twelve locked ones,
  // making the list differ in length from the defaults.
  data.accessoryUnlocks.resize(13, false);
  data.appQuitTime = DateTime::FromCivil(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);
  ASSERT_TRUE(saves.SavePlayerData(data));
  std::vector<uint8_t> first = Read(saves.FilePath());
  EXPECT_EQ(saves.LoadPlayerData(), data);
  ASSERT_TRUE(saves.SavePlayerData(data));
  EXPECT_EQ(Read(saves.FilePath()), first);
  // The temporary file is gone after each save.
  EXPECT_EQ(Files(), std::vector<std::string>{"playerdata.sav"});
}

TEST_F(SaveSystemTest, UnreadableFilesAreKeptAsideAndReplacedByDefaults) {
  std::vector<uint8_t> good = PlayerDataFormat::Encode(PlayerData{});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"garbage", std::vector<uint8_t>(300, 0xA5)},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    // A file kept aside by the previous case would take the plain ".unreadable" name and push this
    // one to ".unreadable.1", so each case starts from an empty directory.
    fs::remove_all(directory);
    fs::create_directories(directory);
    Write(directory / "playerdata.sav", c.bytes);
    engine::LogCapture log;
    SaveSystem saves(directory);
    EXPECT_EQ(saves.LoadPlayerData(), PlayerData{}) << c.what;
    EXPECT_TRUE(log.Contains("cannot be read")) << c.what;
    EXPECT_EQ(Read(directory / "playerdata.sav.unreadable"), c.bytes) << c.what;
    EXPECT_EQ(Read(directory / "playerdata.sav"), good) << c.what;
  }
}

TEST_F(SaveSystemTest, AnEarlierUnreadableFileIsNotOverwritten) {
  Write(directory / "playerdata.sav.unreadable", {1, 2, 3});
  Write(directory / "playerdata.sav", {4, 5, 6});
  SaveSystem(directory).LoadPlayerData();
  EXPECT_EQ(Read(directory / "playerdata.sav.unreadable"), (std::vector<uint8_t>{1, 2, 3}));
  // The plain name is taken, so the newly kept file gets the first numbered suffix.
  EXPECT_EQ(Read(directory / "playerdata.sav.unreadable.1"), (std::vector<uint8_t>{4, 5, 6}));
}

TEST_F(SaveSystemTest, HoweverManyFilesAreKeptTheNextGoesToAFreeName) {
  Write(directory / "playerdata.sav.unreadable", {0});
  // With the plain name this occupies 1000 names, so ".1000" is the first free one. Each file
  // holds its number modulo 256, so 999 is stored as 231 and an overwrite by {7, 7, 7} would show.
  for (int n = 1; n <= 999; ++n) {
    Write(directory / ("playerdata.sav.unreadable." + std::to_string(n)), {uint8_t(n % 256)});
  }
  Write(directory / "playerdata.sav", {7, 7, 7});
  SaveSystem(directory).LoadPlayerData();
  EXPECT_EQ(Read(directory / "playerdata.sav.unreadable.999"), (std::vector<uint8_t>{999 % 256}));
  EXPECT_EQ(Read(directory / "playerdata.sav.unreadable.1000"), (std::vector<uint8_t>{7, 7, 7}));
  EXPECT_EQ(Read(directory / "playerdata.sav"), PlayerDataFormat::Encode(PlayerData{}));
}

TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousFile) {
  SaveSystem saves(directory);
  ASSERT_TRUE(saves.SavePlayerData(PlayerData{}));
  std::vector<uint8_t> before = Read(saves.FilePath());
  // A directory in the way of the rename makes the save fail after the temporary file is written.
  SaveSystem blocked(directory / "blocked");
  // The save's target name is itself a directory, and a non-empty one, so a file cannot be renamed
  // over it.
  fs::create_directories(directory / "blocked" / "playerdata.sav" / "child");
  engine::LogCapture log;
  PlayerData changed;
  changed.currency = 5;
  EXPECT_FALSE(blocked.SavePlayerData(changed));
  EXPECT_TRUE(log.Contains("Could not save the player data"));
  EXPECT_EQ(Read(saves.FilePath()), before);
  // The one entry is the obstructing directory, so the failed save has removed its temporary file.
  // The count is not recursive and leaves out "child".
  EXPECT_EQ(std::distance(fs::directory_iterator(directory / "blocked"), {}), 1);
}

}  // namespace
}  // namespace handhold

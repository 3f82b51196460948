// What the executable does with a save it finds in its data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/player_data_format.h"
#include "e2e/game_process.h"

namespace handhold::testing {
namespace {

// A save whose player name holds a byte that is not UTF-8 is read, reported and kept, run after
// run; it never stops the game or its summary.
TEST(GameSaveFile, ANameThatIsNotUtf8IsReadAndReportedWithReplacement) {
  GameProcess game;
  PlayerData data;
  data.playerName = "RopeX";
  data.currency = 42;
  std::vector<uint8_t> bytes = PlayerDataFormat::Encode(data);
  const std::string_view name = "RopeX";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  at[4] = 0xFF;
  std::filesystem::create_directories(game.Dir() / "data");
  {
    std::ofstream out(game.Dir() / "data" / "playerdata.sav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  for (int launch = 0; launch < 2; ++launch) {
    GameRun run = game.RunHeadless({"--scene", "GameScene", "--ticks", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary["playerData"].value("playerName", ""), "Rope\xEF\xBF\xBD") << launch;
    EXPECT_EQ(run.summary["playerData"].value("currency", 0), 42) << launch;
  }
  EXPECT_FALSE(std::filesystem::exists(game.Dir() / "data" / "playerdata.sav.unreadable"));
}

}  // namespace
}  // namespace handhold::testing

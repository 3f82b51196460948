// The customise screen through the executable: from the title, with coins in the save, a player
// opens the screen, buys and chooses an accessory and a skin colour, and starts a run wearing them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/player_data_format.h"
#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"

namespace handhold::testing {
namespace {

void WriteSave(const GameProcess& game, const PlayerData& data) {
  std::filesystem::create_directories(game.Dir() / "data");
  const std::vector<uint8_t> bytes = PlayerDataFormat::Encode(data);
  std::ofstream out(game.Dir() / "data" / "playerdata.sav", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

TEST(CustomiseE2E, BoughtAndChosenLooksAreSavedAndWornByTheNextRun) {
  GameProcess game;
  PlayerData data;
  data.currency = 200;
  data.introMessageShown = true;
  WriteSave(game, data);
  const auto script = game.Dir() / "customise.txt";
  // Glasses cost 70 and mint skin 45: a tap on the price asks, BUY pays, the name chooses.
  std::ofstream(script) << "120 ui click \"CLIMBER\"\n"
                           "180 ui click \"70\"\n"
                           "200 ui click \"BUY\"\n"
                           "240 ui click \"GLASSES\"\n"
                           "280 ui click \"45\"\n"
                           "300 ui click \"BUY\"\n"
                           "340 ui click \"MINT\"\n"
                           "380 ui click \"BACK\"\n"
                           "440 ui click \"TUTORIAL\"\n";
  // Offline: the title comes up at once, without the name chooser of a logged-in player.
  const std::string offline = fmt::format("http://127.0.0.1:{}", ClosedLoopbackPort());
  GameRun run =
      game.RunHeadless({"--backend", offline, "--input", script.string(), "--ticks", "620"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json& saved = run.summary["playerData"];
  EXPECT_EQ(saved.value("currency", 0), 200 - 70 - 45) << saved.dump(1);
  EXPECT_EQ(saved.value("selectedAccessory", -1), 12);
  EXPECT_EQ(saved.value("selectedSkinColour", -1), 5);
  EXPECT_EQ(saved["accessoryUnlocks"].size(), 13u);
  EXPECT_EQ(saved["accessoryUnlocks"][12], true);
  EXPECT_EQ(saved["skinUnlocks"][5], true);
  EXPECT_EQ(run.summary["customisation"]["accessory"], "Glasses") << run.summary.dump(1);
  EXPECT_EQ(run.summary["customisation"]["climberAccessory"], "Glasses");
  EXPECT_EQ(run.summary["customisation"]["climberSkinColour"], "#8ED16F");
}

}  // namespace
}  // namespace handhold::testing

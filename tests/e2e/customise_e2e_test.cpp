// The customise screen through the executable: from the title, with coins in the save, a player
// opens the screen, buys and chooses an accessory and a skin colour, and starts a run wearing them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/player_data_format.h"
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
  std::ofstream(script) << "60 ui click \"CLIMBER\"\n"
                           "100 ui click \"70\"\n"
                           "110 ui click \"BUY\"\n"
                           "130 ui click \"GLASSES\"\n"
                           "150 ui click \"45\"\n"
                           "160 ui click \"BUY\"\n"
                           "180 ui click \"MINT\"\n"
                           "200 ui click \"BACK\"\n"
                           "240 ui click \"TUTORIAL\"\n";
  GameRun run = game.RunHeadless({"--input", script.string(), "--ticks", "420"});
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

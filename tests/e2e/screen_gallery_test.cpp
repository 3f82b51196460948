// The screen gallery played by the executable with interface script lines: a colour bought by
// label, the three queued pop-ups pressed through one after another, and a label that is not on
// screen failing the run with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "e2e/game_process.h"

namespace handhold {
namespace {

// Writes `script` into the game's own folder and plays it headless in the gallery scene for at
// most `ticks` ticks; a script line that fails ends the run sooner.
testing::GameRun PlayGallery(testing::GameProcess& game, const std::string& script, int ticks) {
  const auto file = game.Dir() / "gallery.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(file) << script;
  return game.RunHeadless({"--scene", "screens", "--size", "1080x1920", "--input", file.string(),
                           "--ticks", std::to_string(ticks)});
}

// Matches a whole label exactly, case included. `ui` is const, so its "labels" key must exist: a
// const lookup does not add a missing one.
bool HasLabel(const nlohmann::json& ui, const std::string& label) {
  const auto& labels = ui["labels"];
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(ScreenGallery, ScriptsBuyAColourAndPressThroughTheQueuedPopups) {
  testing::GameProcess game;
  testing::GameRun run = PlayGallery(game,
                                     "200 ui click \"40\"        # the mint tile's price: asks\n"
                                     "215 ui click \"BUY\"       # the prompt buys it\n"
                                     "560 ui click \"OK\"        # the welcome message\n"
                                     "600 ui click \"NOT NOW\"   # the question behind it\n"
                                     "640 ui click \"OK\"        # the last message\n",
                                     700);
  // A press that finds no control ends the run with exit code 1, so zero also shows that all five
  // labels were found.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json& ui = run.summary["ui"];
  EXPECT_EQ(ui["scene"], "screens");
  EXPECT_TRUE(ui["popups"]["up"].empty()) << ui.dump(2);
  EXPECT_TRUE(ui["popups"]["queued"].empty());
  EXPECT_EQ(ui["pause"]["pauseCount"], 0);
  EXPECT_TRUE(HasLabel(ui, "SCREEN GALLERY"));
  EXPECT_TRUE(HasLabel(ui, "MINT")) << "the bought colour shows its name";
  // 150 - 40 = 110; a second charge would have left 70.
  EXPECT_EQ(run.summary["playerData"]["currency"], 110) << "150 lent, 40 spent, once";
}

TEST(ScreenGallery, AQueuedPopupIsReportedWithItsButtons) {
  testing::GameProcess game;
  // Stopping at 590, before the tick 600 at which the test above answers the question, leaves that
  // question up and the last message queued.
  testing::GameRun run = PlayGallery(game, "560 ui click \"OK\"\n", 590);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json& popups = run.summary["ui"]["popups"];
  // Fatal on a mismatch, because the lines below index element 0.
  ASSERT_EQ(popups["up"].size(), 1u);
  EXPECT_EQ(popups["up"][0]["kind"], "confirmation");
  EXPECT_EQ(popups["up"][0]["heading"], "BUY THE MINT COLOUR?");
  // Two plain strings make a JSON array, so the order of the buttons is compared too.
  EXPECT_EQ(popups["up"][0]["buttons"], nlohmann::json({"BUY", "NOT NOW"}));
  ASSERT_EQ(popups["queued"].size(), 1u);
  EXPECT_EQ(popups["queued"][0]["heading"], "ALL SAVED");
}

TEST(ScreenGallery, ALabelThatIsNotOnScreenStopsTheRunWithItsLine) {
  testing::GameProcess game;
  // The message's OK is under nothing but is not up yet at tick 100.
  testing::GameRun run = PlayGallery(game, "# too early\n100 ui click \"OK\"\n", 300);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("line 2: no visible, enabled control labelled \"OK\" at tick 100"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.summary["ticks"], 100) << "the run stops at the failing line";
}

}  // namespace
}  // namespace handhold

// A window resized in the middle of a run: the view refits at once, so the whole play area is in
// the frames drawn after it, whichever way the window turned.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "e2e/game_process.h"

namespace handhold::testing {
namespace {

// Width and height from a PNG's header chunk (big-endian, right after the signature).
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) {
    return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 |
           uint32_t{header[at + 2]} << 8 | uint32_t{header[at + 3]};
  };
  return {word(16), word(20)};
}

TEST(GameWindow, AResizeMidRunRefitsThePlayAreaIntoTheNextFrames) {
  struct Case {
    int width, height;
    const char* shape;
  };
  // Turned to landscape, and made narrower than the play area (without a refit the view would
  // keep its old height and cut off both sides of the play area).
  for (const Case c : {Case{960, 540, "landscape"}, Case{400, 960, "narrow portrait"}}) {
    SCOPED_TRACE(c.shape);
    GameProcess game;
    const auto script = game.Dir() / "resize.txt";
    std::ofstream(script) << "120 window size " << c.width << " " << c.height << "\n";
    const auto before = game.Dir() / "before.png";
    const auto after = game.Dir() / "after.png";
    GameRun run = game.RunHeadless(
        {"--scene", "GameScene", "--mode", "FixedHeight", "--now", "2026-12-23T10:00:00Z", "--size",
         "540x960", "--input", script.string(), "--ticks", "180", "--screenshot",
         "119:" + before.string(), "--screenshot", "180:" + after.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(PngSize(before), (std::pair<uint32_t, uint32_t>{540, 960}));
    EXPECT_EQ(PngSize(after), (std::pair<uint32_t, uint32_t>(c.width, c.height)));

    const nlohmann::json& camera = run.summary["camera"];
    ASSERT_TRUE(camera.is_object()) << run.summary.dump(2);
    EXPECT_EQ(camera["screen"], (nlohmann::json{c.width, c.height}));
    const float viewWidth = camera["view"][0], viewHeight = camera["view"][1];
    const float playWidth = camera["playArea"][0], playHeight = camera["playArea"][1];
    EXPECT_GE(viewWidth, playWidth - 1e-3f);
    EXPECT_GE(viewHeight, playHeight - 1e-3f);
    // Fitted, not merely large: one side of the play area meets the view's edges.
    EXPECT_TRUE(std::abs(viewWidth - playWidth) < 1e-3f ||
                std::abs(viewHeight - playHeight) < 1e-3f)
        << camera.dump();
  }
}

}  // namespace
}  // namespace handhold::testing

// Where the HUD's top panel goes at every window shape: inside the canvas, never taller than its
// share or the camera's top band, and into the side band beside the play area on a wide window.
#include <gtest/gtest.h>

#include "screens/hud_band_fit.h"

namespace handhold {
namespace {

constexpr engine::Vec2 kPanel{1080, 250};

TEST(HudBandFit, ThePanelFitsEveryCanvasAndBand) {
  struct Case {
    const char* shape;
    engine::Vec2 canvas;
    float topBand, sideBand;
    bool inSide;
    float scale;
  };
  const Case cases[] = {
      {"9:16 phone", {1080, 1920}, 0, 0, false, 1},
      {"9:20 tall phone", {966, 2147}, 0, 0, false, 966.0f / 1080},
      {"3:4 tablet", {1247, 1663}, 0, 120, false, 1},
      {"camera band of 180", {1080, 1920}, 180, 0, false, 180.0f / 250},
      {"16:9 window", {3413, 1920}, 0, 1166, true, 1},
      {"wide but short strip", {3000, 600}, 0, 1200, false, 600 * 0.24f / 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const HudPanelPlacement placement =
        PlaceHudPanel(c.canvas, kPanel, 0.24f, c.topBand, c.sideBand);
    EXPECT_EQ(placement.inSideBand, c.inSide);
    EXPECT_NEAR(placement.scale, c.scale, 1e-4);
    EXPECT_LE(kPanel.x * placement.scale, c.canvas.x + 1e-3);
    EXPECT_LE(kPanel.y * placement.scale, c.canvas.y * 0.24f + 1e-3);
    if (c.topBand > 0) EXPECT_LE(kPanel.y * placement.scale, c.topBand + 1e-3);
  }
}

}  // namespace
}  // namespace handhold

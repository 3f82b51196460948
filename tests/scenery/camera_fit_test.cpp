// Every window shape the game camera has to handle, as one table: the half-height it chooses, how
// far it moves the view off the play area's centre, and the branch it reports.
#include "scenery/camera_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace handhold {
namespace {

using Dock = CameraDockPosition;

// One window shape with the fit expected for it. Lengths are world units, and heights are measured
// from the play area's centre.
struct FitCase {
  const char* name;
  CameraFitInput input;
  // Half the height of the view, as an orthographic camera takes it.
  float size;
  // Positive moves the view up, except in the rows docked to the top, where the distance counts
  // downward. For the phone docked to the top, 0.75 puts the view's centre at -0.75 and its upper
  // edge at 9, which is the play area's 8 plus the band of 1.
  float yOffset;
  // The whole list in order: a fit that passes through two branches reports two lines.
  std::vector<std::string> lines;
  // Left empty, the row demands that the fit reports no early offset at all, not that the offset
  // is zero.
  std::optional<float> early = std::nullopt;
};

// Aspects are width over height, so a smaller number is a narrower screen.
constexpr float kPhone = 9.0f / 19.5f;
constexpr float kTablet = 3.0f / 4.0f;
constexpr float kTall = 9.0f / 16.0f;
constexpr float kWide = 16.0f / 9.0f;
constexpr float kUltraWide = 21.0f / 9.0f;

// The play area is 9 wide and 16 high. The bottom band comes before the top one, which is easy to
// swap in a row since both are plain floats.
CameraFitInput Portrait(float aspect, Dock dock = Dock::Centre, float bottom = 0, float top = 0) {
  return {9, 16, bottom, top, aspect, dock};
}
// The name describes the play area, not the window: some rows put this 16 by 9 area on a portrait
// screen.
CameraFitInput Landscape(float aspect, Dock dock = Dock::Centre, float bottom = 0, float top = 0) {
  return {16, 9, bottom, top, aspect, dock};
}
// Works on a copy and turns on exactly one direction. On the 3:4 tablet the width alone needs 9 /
// (2 x 0.75) = 6, so vertical overflow cuts the half-height to 6, or holds it at 8 when the
// minimum is ensured. On the phone with a top band of 1, horizontal overflow takes (16 + 1) / 2 =
// 8.5 instead of the 9.75 the width needs, and the sides are cut.
CameraFitInput Overflowing(CameraFitInput in, bool vertical, bool ensureMin) {
  in.allowVerticalOverflow = vertical;
  in.allowHorizontalOverflow = !vertical;
  in.ensureMinPlayAreaBeforeOverflow = ensureMin;
  return in;
}

const std::vector<FitCase>& Cases() {
  // Most sizes are the larger of two needs: the height with its bands, halved, or the width over
  // twice the aspect. With bands of 2 and 1 on 9:16 that is (16 + 2 + 1) / 2 = 9.5 against 8, and
  // the offset is (1 - 2) / 2 = -0.5. On the phone, 9 / (2 x 9 / 19.5) = 9.75 leaves 1.75 spare at
  // each end, so a top band of 3 lifts the view by 1.25.
  static const std::vector<FitCase> cases = {
      // The authored shape: exactly the play area.
      {"defaults on 9:16", Portrait(kTall), 8, 0, {"Camera: Portrait, Narrower, Centre3"}},
      // A tall phone shows the extra height above and below.
      {"9:19.5 phone", Portrait(kPhone), 9.75f, 0, {"Camera: Portrait, Narrower, Centre3"}},
      // A tablet shows the extra width at the sides.
      {"3:4 tablet", Portrait(kTablet), 8, 0, {"Camera: Portrait, Wider, Centre3"}},
      // Bands that do not fit beside the play area raise the height; the view then runs from
      // centre - 10 to centre + 9.
      {"bands on 9:16",
       Portrait(kTall, Dock::Centre, 2, 1),
       9.5f,
       -0.5f,
       {"Camera: Portrait, Narrower, Centre2", "Camera: Portrait, Narrower, Centre3"}},
      {"top band taller than the spare height",
       Portrait(kPhone, Dock::Centre, 0, 3),
       9.75f,
       1.25f,
       {"Camera: Portrait, Narrower, Centre1", "Camera: Portrait, Narrower, Centre3"}},
      {"phone docked to the bottom",
       Portrait(kPhone, Dock::Bottom, 1, 0),
       9.75f,
       0.75f,
       {"Camera: Portrait, Narrower, Bottom"},
       0.75f},
      {"phone docked to the top",
       Portrait(kPhone, Dock::Top, 0, 1),
       9.75f,
       0.75f,
       {"Camera: Portrait, Narrower, Top"}},
      {"tablet with bands, docked to the bottom",
       Portrait(kTablet, Dock::Bottom, 1, 1),
       9,
       0,
       {"Camera: Portrait, Wider, Bottom"}},
      {"tablet with bands, docked to the top",
       Portrait(kTablet, Dock::Top, 0, 2),
       9,
       -1,
       {"Camera: Portrait, Wider, Top"}},
      {"tablet, vertical overflow kept to the play area",
       Overflowing(Portrait(kTablet, Dock::Bottom), true, true),
       8,
       0,
       {"Camera: Portrait, Wider, VOverflow"}},
      {"tablet, vertical overflow cutting the height",
       Overflowing(Portrait(kTablet, Dock::Bottom), true, false),
       6,
       -2,
       {"Camera: Portrait, Wider, VOverflow"}},
      {"tablet, vertical overflow centred",
       Overflowing(Portrait(kTablet, Dock::Centre, 1, 1), true, false),
       6,
       0,
       {"Camera: Portrait, Wider, VOverflow"}},
      {"phone, horizontal overflow kept to the play area",
       Overflowing(Portrait(kPhone), false, true),
       9.75f,
       0,
       {"Camera: Portrait, Narrower, HOverflow"}},
      {"phone, horizontal overflow with a top band",
       Overflowing(Portrait(kPhone, Dock::Centre, 0, 1), false, false),
       8.5f,
       0.5f,
       {"Camera: Portrait, Narrower, HOverflow", "Camera: HOverflow1"}},
      {"phone, horizontal overflow docked to the top",
       Overflowing(Portrait(kPhone, Dock::Top, 0, 1), false, false),
       8.5f,
       -0.5f,
       {"Camera: Portrait, Narrower, HOverflow", "Camera: HOverflow1"}},
      {"phone, horizontal overflow with a bottom band",
       Overflowing(Portrait(kPhone, Dock::Centre, 2, 0), false, false),
       9,
       -1,
       {"Camera: Portrait, Narrower, HOverflow", "Camera: HOverflow2"}},
      // A landscape play area on a screen of its own shape counts as wider.
      {"landscape on 16:9", Landscape(kWide), 4.5f, 0, {"Camera: Landscape, Wider, Centre2"}},
      {"landscape on 21:9 docked to the bottom, with a band",
       Landscape(kUltraWide, Dock::Bottom, 1, 0),
       5,
       -0.5f,
       {"Camera: Landscape, Wider, Bottom1"}},
      {"landscape on 21:9 docked to the top, with a band",
       Landscape(kUltraWide, Dock::Top, 1, 0),
       5,
       0.5f,
       {"Camera: Landscape, Wider, Top1"}},
      {"landscape on 21:9 centred, with a band",
       Landscape(kUltraWide, Dock::Centre, 0, 1),
       5,
       0.5f,
       {"Camera: Landscape, Wider, Centre1"}},
      {"landscape on 21:9 docked to the bottom",
       Landscape(kUltraWide, Dock::Bottom),
       4.5f,
       0,
       {"Camera: Landscape, Wider, Bottom2"}},
      {"landscape on 21:9, vertical overflow",
       Overflowing(Landscape(kUltraWide), true, false),
       16 / (2 * kUltraWide),
       0,
       {"Camera: Landscape, Wider, VOverflow"}},
      // On a portrait screen the landscape play area fits its width; no early offset line.
      {"landscape on 9:16",
       Landscape(kTall),
       16 / (2 * kTall),
       0,
       {"Camera: Landscape, Narrower, Centre3"}},
      {"landscape on 9:16 docked to the bottom",
       Landscape(kTall, Dock::Bottom, 1, 0),
       16 / (2 * kTall),
       16 / (2 * kTall) - 4.5f - 1,
       {"Camera: Landscape, Narrower, Bottom"}},
      {"landscape on 4:3, horizontal overflow",
       Overflowing(Landscape(4.0f / 3.0f), false, true),
       6,
       0,
       {"Camera: Landscape, Narrower, HOverflow"}},
  };
  return cases;
}

TEST(CameraFit, EveryWindowShape) {
  for (const FitCase& c : Cases()) {
    // Adds the row's name to a failure, since all rows share the checks below.
    SCOPED_TRACE(c.name);
    const CameraFitResult fit = FitCamera(c.input);
    // The tolerance absorbs float rounding in aspects such as 9 / 19.5, which have no exact value.
    EXPECT_NEAR(fit.orthographicSize, c.size, 1e-4f);
    EXPECT_NEAR(fit.yOffset, c.yOffset, 1e-4f);
    EXPECT_EQ(fit.branchLines, c.lines);
    // Fatal because the value is dereferenced next. A mismatch therefore ends the whole test, and
    // later rows are not checked.
    ASSERT_EQ(fit.earlyYOffset.has_value(), c.early.has_value());
    if (c.early) {
      EXPECT_NEAR(*fit.earlyYOffset, *c.early, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace handhold

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct PlacementCase {
  const char* name;
  RectSpec placement;
  Rect onPhone;   // 1080 x 1920 matching width: one unit a pixel
  Rect onTablet;  // 1536 x 2048 (3:4) matching height: 16/15 pixels a unit, 1440 units wide
};

constexpr float k = 16.0f / 15.0f;

const PlacementCase kPlacements[] = {
    {"centred fixed size",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
     {440, 910, 200, 100},
     {620 * k, 910 * k, 200 * k, 100 * k}},
    {"stretched with margins",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -80}},
     {20, 40, 1040, 1840},
     {20 * k, 40 * k, 1400 * k, 1840 * k}},
    {"top bar stretched across, pivot on its top edge",
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 150}},
     {0, 1740, 1080, 150},
     {0, 1740 * k, 1536, 160}},
    {"bottom-left corner, pivot bottom-left",
     {{0, 0}, {0, 0}, {0, 0}, {50, 60}, {300, 200}},
     {50, 60, 300, 200},
     {50 * k, 64, 320, 200 * k}},
    {"top-right corner, pivot top-right",
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
     {970, 1860, 100, 50},
     {1330 * k, 1984, 100 * k, 50 * k}},
    {"full screen slid below the bottom edge by its pivot",
     {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 1920}},
     {0, -1920, 1080, 1920},
     {0, -2048, 1536, 2048}},
};

void ExpectRectNear(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-2f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-2f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-2f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-2f) << what;
}

class LayoutRectPlacement : public UiFixture {};

TEST_F(LayoutRectPlacement, StretchedAndPivotedRectsLandWhereTheirAnchorsSayOnBothScreens) {
  for (const PlacementCase& c : kPlacements) {
    LayoutRect& rect = AddRect(c.name, c.placement);
    SetScreen(1080, 1920);
    scaler->matchWidthOrHeight = 0;
    ExpectRectNear(rect.ScreenBounds(), c.onPhone, c.name);
    SetScreen(1536, 2048);
    scaler->matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas->ScaleFactor(), k, 1e-5f);
    ExpectRectNear(rect.ScreenBounds(), c.onTablet, c.name);
  }
}

TEST_F(LayoutRectPlacement, ScalerBlendsWidthAndHeightFitsGeometrically) {
  // 1536 x 2048: the width fit is 1536/1080, the height fit 2048/1920; halfway is their
  // geometric mean.
  SetScreen(1536, 2048);
  scaler->matchWidthOrHeight = 0;
  EXPECT_NEAR(canvas->ScaleFactor(), 1536.0f / 1080.0f, 1e-5f);
  scaler->matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f), 1e-5f);
  scaler->matchWidthOrHeight = 7;  // clamped to height
  EXPECT_NEAR(canvas->ScaleFactor(), k, 1e-5f);
  // The canvas's own rectangle covers the screen whatever the scale.
  ExpectRectNear(canvasObject->GetComponent<LayoutRect>()->ScreenBounds(), {0, 0, 1536, 2048},
                 "canvas root");
}

TEST_F(LayoutRectPlacement, ChildrenFollowTheirParentsPlaceScaleAndRotation) {
  LayoutRect& parent = AddRect("Parent", {{0, 0}, {0, 0}, {0, 0}, {50, 60}, {300, 200}});
  LayoutRect& half =
      AddRect("RightHalf", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}, &parent.GetObject());
  LayoutRect& dot =
      AddRect("Dot", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}}, &half.GetObject());
  ExpectRectNear(half.ScreenBounds(), {200, 60, 150, 200}, "right half");
  ExpectRectNear(dot.ScreenBounds(), {345, 255, 10, 10}, "dot on the half's top-right corner");

  // Scaled about its pivot (the bottom-left corner), the parent doubles away from it.
  parent.GetTransform().SetLocalScale({2, 2, 1});
  ExpectRectNear(half.ScreenBounds(), {350, 60, 300, 400}, "right half, scaled");

  // A quarter turn counter-clockwise about the pivot: the half now stands above the pivot, left
  // of it.
  parent.GetTransform().SetLocalScale({1, 1, 1});
  parent.GetTransform().SetLocalRotation(90);
  ExpectRectNear(half.ScreenBounds(), {50 - 200, 60 + 150, 200, 150}, "right half, turned");
  EXPECT_TRUE(half.ContainsScreenPoint({-50, 280}));
  EXPECT_FALSE(half.ContainsScreenPoint({100, 100}));

  // A rectangle scaled to nothing contains no point.
  parent.GetTransform().SetLocalRotation(0);
  parent.GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(half.ContainsScreenPoint({50, 100}));
}

TEST_F(LayoutRectPlacement, SizeWithCurrentAnchorsSetsTheSizeAboutThePivot) {
  LayoutRect& panel = AddRect("Panel", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0}});
  panel.SetSizeWithCurrentAnchors(RectAxis::Vertical, 500);
  EXPECT_NEAR(panel.Size().y, 500, 1e-3f);
  EXPECT_NEAR(panel.Size().x, 1080, 1e-3f);
  // The pivot sits on the bottom edge, so the bottom stays put and the top comes down.
  ExpectRectNear(panel.ScreenBounds(), {0, 0, 1080, 500}, "bottom edge kept");
}

}  // namespace
}  // namespace engine::testing

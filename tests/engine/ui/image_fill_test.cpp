#include <gtest/gtest.h>

#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/radial_fill_texture.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct RadialCase {
  float amount;
  FillOrigin origin;
  bool clockwise;
  // Which quadrants of the picture show: top-left, top-right, bottom-left, bottom-right.
  bool tl, tr, bl, br;
};

const RadialCase kRadial[] = {
    {0.25f, FillOrigin::Top, true, false, true, false, false},
    {0.25f, FillOrigin::Top, false, true, false, false, false},
    {0.5f, FillOrigin::Top, true, false, true, false, true},
    {0.75f, FillOrigin::Top, true, false, true, true, true},
    {0.25f, FillOrigin::Bottom, true, false, false, true, false},
    {0.25f, FillOrigin::Right, true, false, false, false, true},
    {0.25f, FillOrigin::Left, true, true, false, false, false},
};

TEST(RadialFillTexture, ShowsTheSliceTurningFromItsOriginOnly) {
  auto renderer = Renderer::Create({.width = 64, .height = 64, .headless = true});
  ASSERT_NE(renderer, nullptr);
  auto source = std::make_shared<Image>(Image::Blank(40, 40));
  for (size_t i = 3; i < source->rgba.size(); i += 4) source->rgba[i] = 255;
  RadialFillTexture fill("test:radial");
  for (const RadialCase& c : kRadial) {
    const TextureHandle texture =
        fill.Get(renderer->Textures(), source, c.amount, c.origin, c.clockwise);
    ASSERT_TRUE(texture.Valid());
    const Image& masked = fill.Masked();
    // Probe the middle of each quadrant (rows run down).
    auto shows = [&](int x, int y) { return masked.Pixel(x, y)[3] > 128; };
    EXPECT_EQ(shows(10, 10), c.tl) << c.amount << " top-left";
    EXPECT_EQ(shows(30, 10), c.tr) << c.amount << " top-right";
    EXPECT_EQ(shows(10, 30), c.bl) << c.amount << " bottom-left";
    EXPECT_EQ(shows(30, 30), c.br) << c.amount << " bottom-right";
  }
  // Asking again for the same slice reuses the texture in place.
  const TextureHandle once = fill.Get(renderer->Textures(), source, 0.3f, FillOrigin::Top, true);
  const size_t count = renderer->Textures().Count();
  EXPECT_EQ(fill.Get(renderer->Textures(), source, 0.4f, FillOrigin::Top, true), once);
  EXPECT_EQ(renderer->Textures().Count(), count);
  EXPECT_FALSE(fill.Get(renderer->Textures(), source, 0, FillOrigin::Top, true).Valid());
}

// Images as the render pass submits them, on a 540 x 960 screen (half a pixel per unit).
class ImageQuads : public UiFixture {
 protected:
  ImageQuads() {
    SetScreen(540, 960);
    image = &AddRect("Bar", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 100}})
                 .GetObject()
                 .AddComponent<UiImage>();
    image->sprite.texture = TextureHandle{1, 1};  // any handle: the commands are all we read
    image->sprite.size = {200, 80};
  }
  std::vector<DrawCommand> Draw() {
    DrawList list;
    list.Reset(540, 960);
    OrthographicCamera camera;
    canvas->Draw(camera, list);
    return list.Commands();
  }
  UiImage* image = nullptr;
};

TEST_F(ImageQuads, SlicedCornersKeepTheirSizeAndTheMiddleStretches) {
  image->type = ImageType::Sliced;
  image->sprite.border = UiBorder::All(30);
  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 9u);
  // Bottom-left corner: 30 units (15 pixels) square at (50, 50) from the bottom-left; the list
  // stores rows from the top, so its bottom edge is at 960 - 50.
  EXPECT_FLOAT_EQ(quads[0].corners[0].x, 50);
  EXPECT_FLOAT_EQ(quads[0].corners[1].x, 65);
  EXPECT_FLOAT_EQ(quads[0].corners[0].y, 910);
  EXPECT_FLOAT_EQ(quads[0].corners[3].y, 895);
  EXPECT_FLOAT_EQ(quads[0].uv.u1, 30.0f / 200);
  EXPECT_FLOAT_EQ(quads[0].uv.v0, 1 - 30.0f / 80);
  // The middle spans what the corners leave: 400 - 60 units wide.
  EXPECT_FLOAT_EQ(quads[4].corners[1].x - quads[4].corners[0].x, 170);
  // Shrunk below its corners, a slice keeps them in proportion.
  image->GetLayoutRect()->sizeDelta = {40, 100};
  const auto narrow = Draw();
  EXPECT_FLOAT_EQ(narrow[0].corners[1].x - narrow[0].corners[0].x, 10);
}

TEST_F(ImageQuads, LinearFillsCutThePictureFromTheirOrigin) {
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  image->fillOrigin = FillOrigin::Right;
  image->fillAmount = 0.25f;
  auto quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].corners[0].x, 200);  // the right quarter of 50..250
  EXPECT_FLOAT_EQ(quads[0].uv.u0, 0.75f);
  image->fillMethod = FillMethod::Vertical;
  image->fillOrigin = FillOrigin::Bottom;
  image->fillAmount = 0.5f;
  quads = Draw();
  EXPECT_FLOAT_EQ(quads[0].corners[3].y, 960 - 75);
  EXPECT_FLOAT_EQ(quads[0].uv.v0, 0.5f);
  image->fillAmount = 0;
  EXPECT_TRUE(Draw().empty());
}

TEST_F(ImageQuads, PreserveAspectFitsThePictureInsideTheRectCentred) {
  image->preserveAspect = true;
  const auto quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  // 200 x 80 into 400 x 100: 250 x 100 units, centred: x from 175 units = 87.5 pixels.
  EXPECT_FLOAT_EQ(quads[0].corners[0].x, 87.5f);
  EXPECT_FLOAT_EQ(quads[0].corners[1].x, 212.5f);
}

}  // namespace
}  // namespace engine::testing

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/render/world_quad.h"

namespace engine {
namespace {

// A headless 540 x 960 frame looking at the 9 x 16 play area: 60 pixels per world unit.
class HeadlessFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 540, .height = 960, .headless = true});
    ASSERT_NE(renderer, nullptr);
    camera.SetViewport(renderer->Width(), renderer->Height());
    camera.orthographicSize = 8;
    camera.position = {0, 100};  // high on the mountain, so world and screen differ
  }

  // Left half red, right half blue, so flips show.
  TextureHandle RedBlue() {
    Image image = Image::Blank(8, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        std::uint8_t* p = image.Pixel(x, y);
        p[0] = x < 4 ? 255 : 0;
        p[2] = x < 4 ? 0 : 255;
        p[3] = 255;
      }
    }
    return renderer->Textures().Create(image, "red-blue");
  }

  // Reads a pixel of the PNG written to disk, y from the top as the picture is stored.
  static SDL_Color PngPixel(SDL_Surface* png, int x, int y) {
    SDL_Color c{};
    const auto* row = static_cast<const std::uint8_t*>(png->pixels) + y * png->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
    SDL_GetRGBA(value, png->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  std::unique_ptr<Renderer> renderer;
  OrthographicCamera camera;
  DrawList list;
};

TEST_F(HeadlessFrame, ScreenshotShowsTheSpriteWhereTheCameraPutsIt) {
  const TextureHandle texture = RedBlue();
  renderer->BeginFrame(list, Color::FromHex(0x000000));
  // A 2 x 2 sprite centred at (2, 103): 3 units right of and above the view's centre, so its
  // pixels span x 330..450 and, from the top, y 240..360.
  WorldQuad sprite{.position = {2, 103}, .size = {2, 2}};
  list.AddQuad({}, texture, sprite.ToScreen(camera));
  // The same sprite mirrored, further down and to the left.
  WorldQuad mirrored{.position = {-2, 97}, .size = {2, 2}};
  list.AddQuad({}, texture, mirrored.ToScreen(camera).Flipped(true, false));
  // A green bar drawn first but on a higher layer covers the sprite's top quarter.
  list.AddRect({1, 0, 0}, SDL_FRect{300, 700, 200, 30}, Color::FromHex(0x00FF00));
  renderer->Draw(list);

  const auto path = std::filesystem::temp_directory_path() / "handhold_render_sprite.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);

  struct Probe {
    const char* what;
    int x, y;  // from the top-left of the picture
    SDL_Color expected;
  };
  const Probe probes[] = {
      {"sprite, left half", 345, 300, {255, 0, 0, 255}},
      {"sprite, right half", 435, 300, {0, 0, 255, 255}},
      {"just left of the sprite", 325, 300, {0, 0, 0, 255}},
      {"just below the sprite", 345, 365, {0, 0, 0, 255}},
      {"green bar over the sprite's top", 345, 245, {0, 255, 0, 255}},
      {"mirrored sprite, left half is blue", 105, 660, {0, 0, 255, 255}},
      {"mirrored sprite, right half is red", 195, 660, {255, 0, 0, 255}},
  };
  for (const Probe& p : probes) {
    const SDL_Color c = PngPixel(png, p.x, p.y);
    EXPECT_EQ(c.r, p.expected.r) << p.what;
    EXPECT_EQ(c.g, p.expected.g) << p.what;
    EXPECT_EQ(c.b, p.expected.b) << p.what;
    EXPECT_EQ(c.a, 255) << p.what;
  }
  SDL_FreeSurface(png);
}

TEST_F(HeadlessFrame, TintAndAlphaBlendOverWhatIsBelow) {
  Image white = Image::Blank(4, 4);
  for (size_t i = 0; i < white.rgba.size(); ++i) white.rgba[i] = 255;
  const TextureHandle texture = renderer->Textures().Create(white);
  renderer->BeginFrame(list, Color::FromHex(0x000000));
  // Opaque picture, opaque tint: the tint replaces the colour.
  list.AddQuad({}, texture, ScreenQuad::FromRect({0, 0, 100, 100}), {}, Color::FromHex(0xFFD71E));
  // Half-transparent red over a white rectangle.
  list.AddRect({}, SDL_FRect{200, 0, 100, 100}, Color::White());
  list.AddQuad({0, 1, 0}, texture, ScreenQuad::FromRect({200, 0, 100, 100}), {},
               Color{1, 0, 0, 0.5f});
  renderer->Draw(list);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  const std::uint8_t* yellow = frame.Pixel(50, 910);
  EXPECT_EQ(yellow[0], 0xFF);
  EXPECT_EQ(yellow[1], 0xD7);
  EXPECT_EQ(yellow[2], 0x1E);
  const std::uint8_t* pink = frame.Pixel(250, 910);
  EXPECT_EQ(pink[0], 255);
  EXPECT_NEAR(pink[1], 127, 2);
  EXPECT_NEAR(pink[2], 127, 2);
}

TEST_F(HeadlessFrame, PicturesWithWideTransparentMarginsDrawOnlyTheirVisiblePartInPlace) {
  // A 16 x 16 picture whose only visible pixels are a 4 x 4 block at columns 8..11, rows 2..5.
  Image image = Image::Blank(16, 16);
  for (int y = 2; y < 6; ++y) {
    for (int x = 8; x < 12; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = 255;
      p[3] = 255;
    }
  }
  const TextureHandle texture = renderer->Textures().Create(image);
  renderer->BeginFrame(list, Color::Black());
  // Drawn 160 pixels square with its bottom-left at (100, 100), so its top is row 700 from the top
  // of the frame: 10 pixels per texel put the block at x 180..220 and rows 720..760.
  list.AddQuad({}, texture, ScreenQuad::FromRect({100, 100, 160, 160}));
  list.AddQuad({}, texture, ScreenQuad::FromRect({300, 100, 160, 160}).Flipped(true, false));
  renderer->Draw(list);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  // Probes keep a texel clear of the edges, where filtering fades the block out.
  EXPECT_EQ(frame.Pixel(200, 740)[0], 255) << "inside the block";
  EXPECT_EQ(frame.Pixel(165, 740)[0], 0) << "left of the block";
  EXPECT_EQ(frame.Pixel(235, 740)[0], 0) << "right of the block";
  EXPECT_EQ(frame.Pixel(200, 705)[0], 0) << "above the block";
  EXPECT_EQ(frame.Pixel(200, 775)[0], 0) << "below the block";
  // Mirrored, the block sits at texels 16 - 12 = 4 .. 8: x 340..380.
  EXPECT_EQ(frame.Pixel(360, 740)[0], 255) << "inside the mirrored block";
  EXPECT_EQ(frame.Pixel(400, 740)[0], 0) << "where the block would be unmirrored";
}

TEST_F(HeadlessFrame, RotatedQuadsLandWhereTheCameraPutsThem) {
  Image white = Image::Blank(4, 4);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  const TextureHandle texture = renderer->Textures().Create(white);
  renderer->BeginFrame(list, Color::Black());
  // A 4 x 1 bar turned a quarter turn at world (0, 100), the view's centre: it stands upright,
  // 60 pixels wide and 240 tall around pixel (270, 480).
  const WorldQuad bar{.position = {0, 100}, .size = {4, 1}, .rotation = 3.14159265f / 2};
  list.AddQuad({}, texture, bar.ToScreen(camera));
  renderer->Draw(list);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(frame.Pixel(270, 480)[0], 255);
  EXPECT_EQ(frame.Pixel(270, 370)[0], 255) << "near the top end";
  EXPECT_EQ(frame.Pixel(270, 590)[0], 255) << "near the bottom end";
  EXPECT_EQ(frame.Pixel(330, 480)[0], 0) << "where the unturned bar would reach";
  EXPECT_EQ(frame.Pixel(270, 620)[0], 0) << "past the bottom end";
}

TEST_F(HeadlessFrame, AFullScreenOpaqueBackgroundHidesWhatIsBehindIt) {
  Image sky = Image::Blank(54, 96);
  for (size_t i = 0; i < sky.rgba.size(); i += 4) {
    sky.rgba[i + 2] = 255;
    sky.rgba[i + 3] = 255;
  }
  const TextureHandle background = renderer->Textures().Create(sky);
  renderer->BeginFrame(list, Color::FromHex(0xFF0000));
  list.AddRect({-1, 0, 0}, SDL_FRect{0, 0, 100, 100}, Color::FromHex(0x00FF00));  // behind
  list.AddQuad({}, background, ScreenQuad::FromRect({0, 0, 540, 960}));
  list.AddRect({1, 0, 0}, SDL_FRect{0, 0, 10, 10}, Color::White());  // in front
  const RenderStats stats = renderer->Draw(list);
  EXPECT_EQ(stats.commands, 2u);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  const std::uint8_t* hidden = frame.Pixel(50, 910);
  EXPECT_EQ(hidden[1], 0);
  EXPECT_EQ(hidden[2], 255);
  EXPECT_EQ(frame.Pixel(5, 955)[1], 255) << "what is in front still draws";

  // A frame with nothing drawn shows the clear colour, not the last frame.
  renderer->BeginFrame(list, Color::FromHex(0xFF0000));
  renderer->Present();
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(frame.Pixel(50, 910)[0], 255);
  EXPECT_EQ(frame.Pixel(50, 910)[2], 0);
}

TEST_F(HeadlessFrame, StackedBackgroundPiecesLeaveNoStaleRowsWhereTheyDoNotMeet) {
  Image sky = Image::Blank(54, 48);
  for (size_t i = 0; i < sky.rgba.size(); i += 4) {
    sky.rgba[i + 2] = 255;
    sky.rgba[i + 3] = 255;
  }
  const TextureHandle piece = renderer->Textures().Create(sky);
  struct Case {
    const char* name;
    float lowerTop;        // where the lower piece ends, pixels from the bottom
    bool clearShowsAt470;  // a row between the pieces
  };
  const Case cases[] = {{"pieces meet", 480, false}, {"a gap between them", 460, true}};
  for (const Case& c : cases) {
    // Last frame left green everywhere.
    renderer->BeginFrame(list, Color::FromHex(0x00FF00));
    renderer->Draw(list);
    renderer->BeginFrame(list, Color::FromHex(0xFF0000));
    list.AddQuad({}, piece, ScreenQuad::FromRect({0, 0, 540, c.lowerTop}));
    list.AddQuad({}, piece, ScreenQuad::FromRect({0, 480, 540, 480}).Flipped(true, true));
    renderer->Draw(list);
    Image frame;
    ASSERT_TRUE(renderer->ReadPixels(frame));
    const std::uint8_t* between = frame.Pixel(270, 960 - 470);
    EXPECT_EQ(between[1], 0) << c.name << ": nothing of the last frame survives";
    EXPECT_EQ(between[0], c.clearShowsAt470 ? 255 : 0) << c.name;
    EXPECT_EQ(frame.Pixel(270, 10)[2], 255) << c.name;
    EXPECT_EQ(frame.Pixel(270, 950)[2], 255) << c.name;
  }
}

TEST_F(HeadlessFrame, TexturesReleasedAfterQueuingAreSkipped) {
  const TextureHandle texture = RedBlue();
  renderer->BeginFrame(list, Color::FromHex(0x000000));
  list.AddQuad({}, texture, ScreenQuad::FromRect({0, 0, 100, 100}));
  renderer->Textures().Release(texture);
  const RenderStats stats = renderer->Draw(list);
  EXPECT_EQ(stats.commands, 0u);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(frame.Pixel(50, 910)[0], 0);
}

// A background drawn at twice its pixels, sampled nearest, as the software renderer draws it from a
// copy stretched once: every screen pixel shows the picture's pixel under it, mirrored as asked, in
// the tile a repeat cuts as well, and the same again when the piece has moved by a fraction.
TEST_F(HeadlessFrame, ScaledOpaquePicturesShowTheirPixelsDoubledMirroredAndCut) {
  constexpr int kSide = 150;
  Image image = Image::Blank(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = 77;
      p[3] = 255;
    }
  }
  const TextureHandle texture = renderer->Textures().Create(image, "numbered");
  renderer->Textures().SetScaleMode(texture, SDL_ScaleModeNearest);
  struct Case {
    const char* name;
    bool flipX, flipY;
    float lift;  // fraction of a pixel the piece has moved up
  };
  const Case cases[] = {{"as is", false, false, 0},
                        {"mirrored across", true, false, 0},
                        {"mirrored both ways, moved", true, true, 0.4f},
                        {"as is, moved", false, false, 0.6f},
                        {"as is, back", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer->BeginFrame(list, Color::FromHex(0x000000));
    // Two tiles across 450 pixels: a whole one and half of the next.
    const ScreenQuad quad = ScreenQuad::FromRect({45, 300 + c.lift, 450, 300});
    list.AddTiledQuad({}, texture, quad.Flipped(c.flipX, c.flipY), 1.5f, 1);
    renderer->Draw(list);
    Image frame;
    ASSERT_TRUE(renderer->ReadPixels(frame));
    // The quad's top row, counted from the top of the frame: its edges land on whole pixels.
    const int top = 960 - static_cast<int>(std::lround(600 + c.lift));
    for (int row = 0; row < 300; ++row) {
      for (int column = 0; column < 450; ++column) {
        // A mirrored quad is the plain one mirrored about its centre, tiles and all.
        const int x = c.flipX ? 449 - column : column;
        const int y = c.flipY ? 299 - row : row;
        const int sx = (x < 300 ? x : x - 300) / 2;
        const int sy = y / 2;
        const std::uint8_t* p = frame.Pixel(45 + column, top + row);
        ASSERT_EQ(p[0], sx) << column << "," << row;
        ASSERT_EQ(p[1], sy) << column << "," << row;
        ASSERT_EQ(p[2], 77) << column << "," << row;
      }
    }
  }
}

}  // namespace
}  // namespace engine

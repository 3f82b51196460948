/*
 * Draws an options panel headless through a renderer and checks it by the pixels read back, by the
 * last frame's draw commands and by the size and number of textures. SetUp must attach the
 * renderer and load the art before BuildPanel, since the sprites are made from both. Tests then
 * change a control, render again and compare. Screen rectangles count y from the bottom and image
 * rows count from the top, so the pixel checks convert with 960 minus y.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/art/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A small options panel on a half-size phone screen (540 x 960, so half a pixel per reference
// unit), drawn headless through the render pass and the game's own art.
class UiScreenshot : public UiFixture {
 protected:
  // A fatal assertion here ends SetUp and keeps the test body from running, so a missing renderer,
  // source directory or art set is reported before anything uses it.
  void SetUp() override {
    renderer = Renderer::Create({.width = 540, .height = 960, .headless = true});
    ASSERT_NE(renderer, nullptr);
    t.GetEngine().System<RenderSystem>().SetRenderer(renderer.get());
    const char* source = std::getenv("HANDHOLD_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "set by the test registration";
    ASSERT_GT(art.AddSvgDirectory(std::filesystem::path(source) / "src/content/art"), 0);
    t.Add<Camera>("Camera").backgroundColor = Color::FromHex(0x9FD8FF);
    BuildPanel();
  }
  // The renderer is a member of this class and the engine one of its base, so C++ destroys the
  // renderer first. The engine was given a bare pointer and has to drop it here, while both still
  // exist.
  void TearDown() override {
    // The engine's textures belong to the renderer: the engine goes first, as in the app.
    t.GetEngine().System<RenderSystem>().SetRenderer(nullptr);
  }

  // Size and border are in reference units and the canvas scale turns them into pixels: 480 x 140
  // at a scale of 0.5 makes a 240 x 70 texture. The badge's Filled image is the one caller that
  // passes true for pixels.
  UiSprite Sprite(const char* name, Vec2 size, float border = 0, bool pixels = false) {
    return MakeUiSprite(art, renderer->Textures(), name, size, canvas->ScaleFactor(),
                        UiBorder::All(border), pixels);
  }
  // Sliced suits art drawn at another size than its sprite: the panel's is 600 x 800 with a border
  // of 60 and is stretched to 900 x 1100. The image is returned so that a caller can still set its
  // colour or fill.
  UiImage& AddImage(LayoutRect& rect, UiSprite sprite, ImageType type = ImageType::Sliced) {
    auto& image = rect.GetObject().AddComponent<UiImage>();
    image.sprite = sprite;
    image.type = type;
    return image;
  }
  UiText& Label(LayoutRect& rect, const char* text, float size, Color colour, HAlign align) {
    auto& label = rect.GetObject().AddComponent<UiText>();
    label.text = text;
    label.fontSize = size;
    label.fontWeight = FontWeight::Bold;
    label.color = colour;
    label.alignment = align;
    label.verticalAlignment = VAlign::Middle;
    return label;
  }

  // Rectangles anchored to the panel's top take negative y offsets and those anchored to its
  // bottom positive ones. Children draw over their parents and later siblings over earlier ones,
  // so the order of the calls is also the drawing order.
  void BuildPanel() {
    LayoutRect& panel =
        AddRect("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1100}});
    AddImage(panel, Sprite("ui/panel", {600, 800}, 60));
    SceneObject* p = &panel.GetObject();

    // Stretched across the panel's top, the title is 900 - 120 = 780 units wide and 120 tall, and
    // its top edge sits 60 below the panel's.
    title = &AddRect("Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 120}}, p);
    titleLabel = &Label(*title, "OPTIONS", 80, Color::White(), HAlign::Centre);
    titleLabel->outlineWidth = 4;

    LayoutRect& music = AddRect("MusicLabel", {{0, 1}, {0, 1}, {0, 1}, {90, -260}, {420, 100}}, p);
    Label(music, "Music", 60, Color::White(), HAlign::Left);
    LayoutRect& toggleBox = AddRect("Toggle", {{1, 1}, {1, 1}, {1, 1}, {-90, -250}, {120, 120}}, p);
    AddImage(toggleBox, Sprite("ui/button_secondary", {480, 140}, 48));
    LayoutRect& check = AddRect("Checkmark", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                &toggleBox.GetObject());
    UiText& mark = Label(check, "\u2713", 80, Color::FromHex(0xFFD71E), HAlign::Centre);
    toggle = &toggleBox.GetObject().AddComponent<UiToggle>();
    // The checkmark is handed over before the toggle is set on, so the state has a graphic to
    // show.
    toggle->graphic = Ref<UiGraphic>(&mark);
    toggle->SetIsOnWithoutNotify(true);

    LayoutRect& volume =
        AddRect("VolumeLabel", {{0, 1}, {0, 1}, {0, 1}, {90, -420}, {420, 100}}, p);
    Label(volume, "Effects", 60, Color::White(), HAlign::Left);
    LayoutRect& track =
        AddRect("Slider", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -540}, {720, 64}}, p);
    AddImage(track, Sprite("ui/bar_frame", {500, 64}, 32));
    // A sizeDelta of -20 on stretched anchors insets the area by 10 on each side, which leaves 700
    // x 44 of the 720 x 64 track.
    LayoutRect& fillArea = AddRect("Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
                                   &track.GetObject());
    // Both x anchors are 0 and so is the width, so the fill has no extent of its own until the
    // slider that gets it as fillRect sets one.
    LayoutRect& fill =
        AddRect("Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &fillArea.GetObject());
    AddImage(fill, Sprite("ui/bar_fill_stamina", {480, 44}, 22)).color = Color::FromHex(0xFFD71E);
    LayoutRect& handleArea = AddRect(
        "Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0}}, &track.GetObject());
    LayoutRect& handle = AddRect("Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96}},
                                 &handleArea.GetObject());
    AddImage(handle, Sprite("ui/powerup_badge_outline", {96, 96}), ImageType::Simple);
    slider = &track.GetObject().AddComponent<UiSlider>();
    slider->fillRect = Ref<LayoutRect>(&fill);
    slider->handleRect = Ref<LayoutRect>(&handle);
    // Set after both rectangles are assigned, so the value has a fill and a handle to act on.
    slider->SetValue(0.6f);

    LayoutRect& badge = AddRect("Badge", {{0, 0}, {0, 0}, {0, 0}, {90, 330}, {120, 120}}, p);
    UiImage& fillImage =
        AddImage(badge, Sprite("ui/powerup_badge_fill", {96, 96}, 0, true), ImageType::Filled);
    fillImage.color = Color::FromHex(0x3DFF1E);
    fillImage.fillAmount = 0.65f;
    // As a child of the badge, the ring draws over the partly filled disc.
    LayoutRect& badgeRing =
        AddRect("Ring", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &badge.GetObject());
    AddImage(badgeRing, Sprite("ui/powerup_badge_outline", {96, 96}), ImageType::Simple).color =
        Color::FromHex(0x3FB42C);

    LayoutRect& buttonRect =
        AddRect("PlayButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {520, 160}}, p);
    AddImage(buttonRect, Sprite("ui/button", {480, 140}, 48));
    button = &buttonRect.GetObject().AddComponent<UiButton>();
    LayoutRect& play =
        AddRect("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}}, &buttonRect.GetObject());
    Label(play, "PLAY", 72, Color::FromHex(0x2B2B2B), HAlign::Centre);
  }

  // Renders the present state without stepping the engine, so two frames around one change differ
  // by that change alone. The check is an EXPECT because gtest's fatal assertions cannot be used
  // in a function that returns a value.
  Image Frame() {
    t.GetEngine().System<RenderSystem>().Render(*renderer);
    Image frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    return frame;
  }

  ArtLibrary art;
  std::unique_ptr<Renderer> renderer;
  LayoutRect* title = nullptr;
  UiText* titleLabel = nullptr;
  UiToggle* toggle = nullptr;
  UiSlider* slider = nullptr;
  UiButton* button = nullptr;
};

TEST_F(UiScreenshot, ThePanelDrawsAndItsTitleLabelSitsCentredInItsRect) {
  t.Step();
  const Image withTitle = Frame();
  const auto path = std::filesystem::temp_directory_path() / "handhold_ui_panel.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));

  // Where the title's pixels are: every pixel that changes when the title's text is taken away.
  titleLabel->text.clear();
  const Image without = Frame();
  // The bounds start inside out, so the first changed pixel sets all four. If none changed, right
  // stays -1 and the assertion after the loops stops the test.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  for (int y = 0; y < withTitle.height; ++y) {
    for (int x = 0; x < withTitle.width; ++x) {
      const uint8_t* a = withTitle.Pixel(x, y);
      const uint8_t* b = without.Pixel(x, y);
      // The bytes are promoted to int, so a difference may be negative and needs abs. Changes that
      // add up to less than 30 over the three channels count as equal: 9 + 10 + 10 is skipped, 10
      // + 10 + 10 is kept.
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 30) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "the title drew something";
  const Rect r = title->ScreenBounds();  // bottom-left origin
  // At half scale the title spans 665 to 725 pixels from the bottom, which makes it rows 235 to
  // 295 from the top.
  const float rectTop = 960 - r.YMax(), rectBottom = 960 - r.y;
  EXPECT_GE(left, r.x);
  EXPECT_LE(right, r.XMax());
  EXPECT_GE(top, rectTop - 2);
  EXPECT_LE(bottom, rectBottom + 2);
  EXPECT_NEAR((left + right) / 2.0f, r.Center().x, 3) << "centred";
  EXPECT_NEAR((top + bottom) / 2.0f, (rectTop + rectBottom) / 2, 6) << "vertically centred";
  EXPECT_GT(right - left, 120) << "the whole word at 40 px, not a speck";
}

TEST_F(UiScreenshot, TheDrawnButtonIsWhereTouchesPressIt) {
  t.Step();
  const Rect b = button->GetObject().GetComponent<LayoutRect>()->ScreenBounds();
  const Image frame = Frame();
  // The button's yellow at its centre, on screen rows counted from the top.
  const uint8_t* centre =
      frame.Pixel(static_cast<int>(b.Center().x) - 100, 960 - static_cast<int>(b.Center().y));
  // The sampled pixel is 100 left of the middle. The button is 260 pixels wide, so that is 30
  // inside its left edge and away from the caption's centre.
  EXPECT_GT(centre[0], 200);
  EXPECT_GT(centre[1], 170);
  EXPECT_LT(centre[2], 90);
  bool clicked = false;
  button->onClick.Subscribe([&] { clicked = true; });
  // The touch goes to the same bounds the pixel was taken from, which ties the drawn place to the
  // pressed one.
  Tap(b.Center());
  EXPECT_TRUE(clicked);
}

TEST_F(UiScreenshot, SpritesFromTheArtServiceAreRasterisedForTheCanvasScale) {
  // The MakeUiSprite overload used here takes a canvas and no library, so the art is loaded into
  // the engine's own service as well.
  ArtService::Of(t.GetEngine())
      .Load(std::filesystem::path(std::getenv("HANDHOLD_SOURCE_DIR")) / "src/content/art", {});
  const UiSprite button = MakeUiSprite(*canvas, "ui/button", {480, 140}, UiBorder::All(48));
  const TextureInfo* info = renderer->Textures().Get(button.texture);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->width, 240) << "half a pixel per reference unit";
  EXPECT_EQ(info->height, 70);
  EXPECT_EQ(button.border.left, 48) << "borders stay in reference units";

  t.GetEngine().System<RenderSystem>().SetRenderer(nullptr);
  const UiSprite headless = MakeUiSprite(*canvas, "ui/button", {480, 140});
  // With no renderer there is nowhere to put a texture, yet the sprite keeps its size in reference
  // units, so layout can still rely on it.
  EXPECT_FALSE(headless.texture.Valid());
  EXPECT_EQ(headless.size.x, 480);
}

TEST_F(UiScreenshot, ACountdownBadgeUpdatesOneTextureAndTakesItAwayWhenDestroyed) {
  UiImage* badge = nullptr;
  // BuildPanel keeps no pointer to the badge, so it is looked up by object name; the cast gives
  // null if that graphic is not an image.
  for (UiGraphic* g : canvas->Graphics()) {
    if (g->GetObject().Name() == "Badge") badge = dynamic_cast<UiImage*>(g);
  }
  ASSERT_NE(badge, nullptr);
  // This draw comes before the count so that the badge's own texture is already included in it.
  Frame();
  const size_t textures = renderer->Textures().Count();
  for (float amount = 0.6f; amount > 0.1f; amount -= 0.1f) {
    badge->fillAmount = amount;
    Frame();
  }
  EXPECT_EQ(renderer->Textures().Count(), textures) << "replaced in place as it empties";
  t.GetEngine().Destroy(badge->GetObject());
  t.Step();
  // The step after Destroy has to run first; then exactly one texture fewer remains.
  EXPECT_EQ(renderer->Textures().Count(), textures - 1);
}

TEST_F(UiScreenshot, ALongLabelWrapsAtItsRectsWidthAndFadesWithoutRedrawing) {
  // With no parent given, the box hangs on the canvas after the panel, which makes its text the
  // last thing drawn.
  LayoutRect& box = AddRect("Message", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400}});
  UiText& message =
      Label(box, "A score whose run crossed midnight is refused", 40, Color::White(), HAlign::Left);
  // Renders without a step and measures the last command's quad: corner 0 to 1 gives the width,
  // and corner 0 minus corner 3 gives the height in pixels.
  auto drawnWidth = [&] {
    t.GetEngine().System<RenderSystem>().Render(*renderer);
    const auto& commands = t.GetEngine().System<RenderSystem>().LastFrame().Commands();
    const DrawCommand& last = commands.back();  // the message is the last graphic drawn
    return std::pair{last.corners[1].x - last.corners[0].x, last.corners[0].y - last.corners[3].y};
  };
  const auto [wrappedWidth, wrappedHeight] = drawnWidth();
  EXPECT_LE(wrappedWidth, 150) << "300 units at half a pixel each";
  EXPECT_GT(wrappedHeight, 60) << "several lines of 20-pixel text";
  message.wrap = false;
  EXPECT_GT(drawnWidth().first, 300) << "one long line";

  // Counted after the unwrapped text has been drawn, so a texture made for that change cannot be
  // mistaken for one made by the fade.
  const size_t textures = renderer->Textures().Count();
  message.SetAlpha(0.5f);
  drawnWidth();
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(t.GetEngine().System<RenderSystem>().LastFrame().Commands().back().color.a, 128);
  EXPECT_EQ(renderer->Textures().Count(), textures) << "opacity is a tint, not a new texture";
}

}  // namespace
}  // namespace engine::testing

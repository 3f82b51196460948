// The loading cover is drawn over everything while it is closed, not at all while it is open, on
// its way in between, and keeps touches off what lies underneath for as long as it shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/loading_cover_view.h"
#include "core/loading_screen.h"
#include "engine/art/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

constexpr int kWidth = 270;  // a small 9:16 frame keeps the rasterising quick
constexpr int kHeight = 480;

class LoadingCoverViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = engine::Renderer::Create({.width = kWidth, .height = kHeight, .headless = true});
    ASSERT_NE(renderer, nullptr);
    engine::Engine& e = t.GetEngine();
    e.System<engine::RenderSystem>().SetRenderer(renderer.get());
    t.GetInput().SetScreenSize(kWidth, kHeight);
    ASSERT_GT(engine::ArtService::Of(e).Load(engine::ArtService::ContentDirectory() / "art", {}),
              0);
    t.Add<engine::Camera>("Camera").backgroundColor = engine::Color::FromHex(0x102030);

    // The cover hangs inactive until a scene change, as the root object leaves it.
    engine::SceneObject& object = t.Create("LoadingCover");
    cover = &object.AddComponent<LoadingScreen>();
    view = &object.AddComponent<LoadingCoverView>();
    object.SetActive(false);
    cover->loadedIn.Subscribe([this] { ++closed; });
    cover->loadedOut.Subscribe([this] { ++opened; });
  }
  void TearDown() override {
    // Textures belong to the renderer: the engine lets go of it first, as the app does.
    t.GetEngine().System<engine::RenderSystem>().SetRenderer(nullptr);
  }

  void Close() {
    cover->LoadIn();
    ASSERT_TRUE(t.StepUntil([&] { return closed > 0; }, 120));
  }
  void Open() {
    cover->LoadOut();
    ASSERT_TRUE(t.StepUntil([&] { return opened > 0; }, 120));
  }

  // The commands of a fresh frame that draw the cover's picture.
  std::vector<engine::DrawCommand> CoverCommands() {
    auto& render = t.GetEngine().System<engine::RenderSystem>();
    render.Render(*renderer);
    std::vector<engine::DrawCommand> found;
    const engine::UiImage* picture = view->Picture();
    for (const engine::DrawCommand& cmd : render.LastFrame().Commands()) {
      if (picture && cmd.texture.Valid() && cmd.texture == picture->sprite.texture) {
        found.push_back(cmd);
      }
    }
    return found;
  }

  engine::test::TestEngine t;
  std::unique_ptr<engine::Renderer> renderer;
  LoadingScreen* cover = nullptr;
  LoadingCoverView* view = nullptr;
  int closed = 0;
  int opened = 0;
};

TEST_F(LoadingCoverViewTest, ClosedCoverFillsTheFrameWithItsPictureAboveEverything) {
  Close();
  const std::vector<engine::DrawCommand> commands = CoverCommands();
  ASSERT_EQ(commands.size(), 1u);
  const engine::DrawCommand& cmd = commands.front();
  EXPECT_GE(cmd.key.layer, engine::kUiSortingLayer);
  // SDL corners: bottom-left, bottom-right, top-right, top-left.
  EXPECT_NEAR(cmd.corners[3].x, 0, 0.01f);
  EXPECT_NEAR(cmd.corners[3].y, 0, 0.01f);
  EXPECT_NEAR(cmd.corners[1].x, kWidth, 0.01f);
  EXPECT_NEAR(cmd.corners[1].y, kHeight, 0.01f);
  const auto& all = t.GetEngine().System<engine::RenderSystem>().LastFrame().Commands();
  EXPECT_EQ(all.back().texture, cmd.texture) << "nothing draws over the cover";

  // The frame's pixels are the picture's, texel for pixel.
  engine::Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  auto expected =
      engine::ArtService::Of(t.GetEngine())
          .Library()
          .Get(LoadingCoverView::kPicture, engine::ArtSize{kWidth, kHeight, engine::Fit::Stretch});
  ASSERT_NE(expected, nullptr);
  for (auto [x, y] : {std::pair{5, 5}, {kWidth / 2, kHeight / 2}, {kWidth - 6, kHeight - 6}}) {
    const std::uint8_t* got = frame.Pixel(x, y);
    const std::uint8_t* want = expected->Pixel(x, y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], want[c], 2) << x << "," << y << " channel " << c;
  }
}

TEST_F(LoadingCoverViewTest, OpenCoverDrawsNothing) {
  EXPECT_TRUE(CoverCommands().empty()) << "never shown";
  Close();
  Open();
  EXPECT_FALSE(cover->GetObject().ActiveSelf());
  EXPECT_TRUE(CoverCommands().empty());
  for (const engine::DrawCommand& cmd :
       t.GetEngine().System<engine::RenderSystem>().LastFrame().Commands()) {
    EXPECT_LT(cmd.key.layer, engine::kUiSortingLayer) << "no interface left behind";
  }
}

TEST_F(LoadingCoverViewTest, PictureComesDownFromAboveWhileClosingAndGoesBackUpWhileOpening) {
  cover->loadInSeconds = 0.5f;
  cover->loadOutSeconds = 0.5f;
  cover->LoadIn();
  t.Step(1);
  std::vector<engine::DrawCommand> start = CoverCommands();
  ASSERT_EQ(start.size(), 1u);
  // SDL y grows downwards: the picture's bottom edge has only just come over the top.
  EXPECT_LT(start.front().corners[0].y, kHeight * 0.1f);
  t.Step(14);  // half-way in real time
  ASSERT_NEAR(cover->CoverAmount(), 0.5f, 0.02f);
  std::vector<engine::DrawCommand> half = CoverCommands();
  ASSERT_EQ(half.size(), 1u);
  // Out-quadratic: three quarters of the way down at half the time.
  const float bottomEdge = half.front().corners[0].y;
  EXPECT_NEAR(bottomEdge, kHeight * LoadingCoverView::DropFraction(cover->CoverAmount()), 1.0f);
  EXPECT_GT(bottomEdge, kHeight * 0.7f);

  ASSERT_TRUE(t.StepUntil([&] { return closed > 0; }, 60));
  cover->LoadOut();
  t.Step(15);
  half = CoverCommands();
  ASSERT_EQ(half.size(), 1u);
  EXPECT_LT(half.front().corners[0].y, kHeight * 0.8f) << "lifting away";
  EXPECT_GT(half.front().corners[0].y, kHeight * 0.5f) << "still slow to start";
}

TEST_F(LoadingCoverViewTest, FingersReachNothingUnderTheCoverUntilItHasOpened) {
  // A full-screen button on an ordinary screen below the cover.
  engine::SceneObject& screen = t.Create("Screen");
  screen.AddComponent<engine::Canvas>();
  screen.AddComponent<engine::CanvasScaler>();
  engine::SceneObject& buttonObject = t.Create("Button", &screen);
  buttonObject.AddComponent<engine::LayoutRect>().Stretch();
  buttonObject.AddComponent<engine::UiImage>();
  int clicks = 0;
  buttonObject.AddComponent<engine::UiButton>().onClick.Subscribe([&] { ++clicks; });
  auto tap = [&] {
    const engine::Vec2 at{kWidth * 0.5f, kHeight * 0.1f};  // low: the picture reaches it last
    t.TouchDown(0, at);
    t.Step();
    t.TouchUp(0, at);
    t.Step();
  };

  tap();
  ASSERT_EQ(clicks, 1);
  cover->LoadIn();
  t.Step(1);
  tap();  // the picture is not there yet, but the cover is on its way
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(t.StepUntil([&] { return closed > 0; }, 60));
  tap();
  EXPECT_EQ(clicks, 1);
  Open();
  tap();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace handhold

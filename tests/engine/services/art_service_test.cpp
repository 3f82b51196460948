// The art service's textures for world sizes follow the screen's density: a resized window
// redraws them in place, so what draws them keeps its handles and stays sharp.
#include "engine/services/art_service.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect width="10" height="10" fill="#ffd71e"/></svg>)";

TEST(ArtService, ANewDensityRedrawsWorldSizedTexturesInPlace) {
  test::TestEngine t;
  auto renderer = Renderer::Create({.width = 64, .height = 64, .headless = true});
  ASSERT_NE(renderer, nullptr);
  t.GetEngine().System<RenderSystem>().SetRenderer(renderer.get());
  ArtService& art = ArtService::Of(t.GetEngine());
  art.Library().AddSvg("pickups/coin", kCoin);
  art.SetPixelsPerUnit(40);

  const TextureHandle coin = art.Texture("pickups/coin", Vec2{1, 1});
  TextureStore& store = renderer->Textures();
  ASSERT_NE(store.Get(coin), nullptr);
  EXPECT_EQ(store.Get(coin)->width, 40);
  store.SetScaleMode(coin, SDL_ScaleModeNearest);
  const size_t textures = store.Count();

  art.SetPixelsPerUnit(80);  // the window grew to twice the height
  ASSERT_NE(store.Get(coin), nullptr) << "the handle stays good";
  EXPECT_EQ(store.Get(coin)->width, 80);
  EXPECT_EQ(store.Get(coin)->scaleMode, SDL_ScaleModeNearest) << "its sampling is kept";
  EXPECT_EQ(store.Count(), textures) << "redrawn, not added";
  EXPECT_EQ(art.Texture("pickups/coin", Vec2{1, 1}), coin) << "asked again: the same texture";
  EXPECT_TRUE(t.Log().Contains("ArtService: 1 pictures redrawn for 80.0 pixels per world unit"));

  art.SetPixelsPerUnit(80);  // no change, nothing to draw
  EXPECT_EQ(store.Get(coin)->width, 80);
  t.GetEngine().System<RenderSystem>().SetRenderer(nullptr);
}

}  // namespace
}  // namespace engine

// The summit picture: placed 5 above the summit of a timed climb at every run start, shown only
// in that mode, with one of its pictures.
#include "mountain/mountain_top.h"

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/services/art_service.h"
#include "mountain/mountain_templates.h"
#include "spawn_fixture.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

using MountainTopTest = test::SpawnFixture;

TEST_F(MountainTopTest, ATimedClimbShowsTheSummitAboveItsHeightOtherModesHideIt) {
  for (GameMode mode : {GameMode::FixedHeight, GameMode::Infinite, GameMode::Tutorial}) {
    SCOPED_TRACE(GameModeName(mode));
    Begin(mode, 250);
    MountainTop& top = BuildMountainTop(t.GetEngine());
    top.mountainTopTexture = {{1, 1}, {2, 1}};
    gm->mountainTop = &top;
    gm->StartNewGame();
    const bool timed = mode == GameMode::FixedHeight;
    EXPECT_EQ(top.GetObject().ActiveSelf(), timed);
    if (timed) {
      EXPECT_EQ(top.GetTransform().Position(), (engine::Vec3{0, 255, 10}));
      const engine::TextureHandle shown = top.myRenderer->sprite;
      EXPECT_TRUE(shown == top.mountainTopTexture[0] || shown == top.mountainTopTexture[1]);
    }
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{gm, spawner, pc, controller, wind, &top})
      t.GetEngine().Destroy(part->GetObject());
    t.Step();
  }
}

TEST_F(MountainTopTest, WithNoPicturesListedTheSummitKeepsWhatItShows) {
  Begin(GameMode::FixedHeight, 100);
  MountainTop& top = BuildMountainTop(t.GetEngine());
  top.mountainTopTexture.clear();
  top.pictureNames.clear();
  top.myRenderer.Reset();
  top.GetObject().GetComponent<engine::SpriteRenderer>()->sprite = {5, 1};
  top.PlaceTop(120);
  EXPECT_EQ(top.GetTransform().Position(), (engine::Vec3{0, 125, 10}));
  EXPECT_EQ(top.myRenderer->sprite, (engine::TextureHandle{5, 1}));
}

// The summit is far above the start: building it draws no picture, and the one a run picks arrives
// from the art library's workers a few ticks after the run places it, at the screen's density.
TEST(MountainTopPictures, TheChosenSummitIsFetchedWhenPlacedNotWhenBuilt) {
  engine::test::TestEngine t;
  auto renderer = engine::Renderer::Create({.width = 90, .height = 160, .headless = true});
  ASSERT_NE(renderer, nullptr);
  engine::Engine& e = t.GetEngine();
  e.System<engine::RenderSystem>().SetRenderer(renderer.get());
  auto& art = engine::ArtService::Of(e);
  ASSERT_GT(art.Load(engine::ArtService::ContentDirectory() / "art", {}), 0);
  art.SetPixelsPerUnit(10);

  MountainTop& top = BuildMountainTop(e);
  t.Step();
  EXPECT_EQ(renderer->Textures().Count(), 0u);
  ASSERT_EQ(top.pictureNames.size(), 2u);

  top.PlaceTop(100);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!top.myRenderer->sprite.Valid() && std::chrono::steady_clock::now() < giveUp) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const engine::TextureInfo* shown = renderer->Textures().Get(top.myRenderer->sprite);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(renderer->Textures().Count(), 1u);  // only the picked one
  const engine::ArtSize size = art.SizeFor(top.pictureSize);
  EXPECT_LE(shown->width, size.width);
  EXPECT_LE(shown->height, size.height);
  EXPECT_TRUE(shown->width == size.width || shown->height == size.height);
}

}  // namespace
}  // namespace handhold

// The summit picture: placed 5 above the summit of a timed climb at every run start, shown only
// in that mode, with one of its pictures.
#include "mountain/mountain_top.h"
#include "engine/render/sprite_renderer.h"
#include "spawn_fixture.h"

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
  top.myRenderer.Reset();
  top.GetObject().GetComponent<engine::SpriteRenderer>()->sprite = {5, 1};
  top.PlaceTop(120);
  EXPECT_EQ(top.GetTransform().Position(), (engine::Vec3{0, 125, 10}));
  EXPECT_EQ(top.myRenderer->sprite, (engine::TextureHandle{5, 1}));
}

}  // namespace
}  // namespace handhold

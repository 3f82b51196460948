// What each kind of terrain does to the climber that touches it, and how a piece is sized: its
// picture repeats up the piece instead of stretching.
#include <functional>

#include "climber/speedometer.h"
#include "engine/render/tiled_quad.h"
#include "mountain/jagged_terrain.h"
#include "mountain/slippery_terrain.h"
#include "mountain/unclimbable_terrain.h"
#include "terrain_fixture.h"

namespace handhold {
namespace {

using TerrainKindsTest = test::TerrainFixture;

// Calls Collided directly on a piece at height 300, so the result depends on the kind and the
// climber's state alone, with no physics contact involved.
TEST_F(TerrainKindsTest, EachKindActsOnTheClimberThatTouchesIt) {
  struct Case {
    const char* what;
    DifficultTerrainType type;
    float upwardSpeed;
    float healthLost;
    bool slips;
  };
  // The three slippery rows pin down the speed rule: 3.5 upward slips, exactly 3 does not, and a
  // fast fall of -8 does not either, so the limit is exclusive and the sign of the speed matters.
  const Case cases[] = {
      {"jagged hurts", DifficultTerrainType::Jagged, 0, 5, false},
      {"slippery, climbing fast", DifficultTerrainType::Slippery, 3.5f, 0, true},
      {"slippery, at the limit", DifficultTerrainType::Slippery, 3, 0, false},
      {"slippery, falling", DifficultTerrainType::Slippery, -8, 0, false},
      {"unclimbable, still", DifficultTerrainType::Unclimbable, 0, 0, true},
  };
  Begin(GameMode::Infinite);
  t.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spawner->TutorialSpawnTerrain(c.type, 300, 5);
    // Pieces from earlier rows stay at the same height. Pieces() lists the oldest first, so the
    // last one is the piece just made.
    DifficultTerrain& piece = *Pieces().back();
    // Slipping and health carry over between rows. Without this reset, the slip from the 3.5 row
    // would still be set when the row at the limit expects none.
    pc->slipping = false;
    pc->currentHealth = pc->maxHealth;
    pc->speedometer->smoothedHalfSecondSpeed = c.upwardSpeed;
    piece.Collided(*pc);
    EXPECT_FLOAT_EQ(pc->maxHealth - pc->currentHealth, c.healthLost);
    EXPECT_EQ(pc->slipping, c.slips);
  }
}

TEST_F(TerrainKindsTest, TheClimbersBodyTouchingAPieceTriggersItOnce) {
  Begin(GameMode::Infinite);
  t.Step();
  spawner->lastSpawnedHeight = 1e9f;  // only the test's piece
  const float healthBefore = pc->currentHealth;
  // A jagged patch across the climber's body; its top strip meets nothing of the climber's.
  const float bodyY = pc->GetTransform().Position().y;
  // A piece stands on its lower edge, so this one spans bodyY - 1 to bodyY + 0.7.
  spawner->TutorialSpawnTerrain(DifficultTerrainType::Jagged, bodyY - 1, 1.7f);
  // Five frames of contact must cost a single kDamage; damage on each frame of touching would show
  // here as a larger loss.
  t.Step(5);
  EXPECT_FLOAT_EQ(healthBefore - pc->currentHealth, JaggedTerrain::kDamage);
}

TEST_F(TerrainKindsTest, APieceRepeatsItsPictureUpItsHeight) {
  struct Case {
    DifficultTerrainType type;
    float height;
    float tilesUp;
  };
  // Jagged repeats once per 1.7 of height, so 6.8 gives 4 tiles. The other two repeat once per 2,
  // so 7.5 gives 3.75 and 2.5 gives 1.25; a part tile is kept, not rounded.
  const Case cases[] = {
      {DifficultTerrainType::Jagged, JaggedTerrain::kBaseHeight, 1},
      {DifficultTerrainType::Jagged, 6.8f, 4},
      {DifficultTerrainType::Slippery, SlipperyTerrain::kBaseHeight, 2.5f},
      {DifficultTerrainType::Slippery, 7.5f, 3.75f},
      {DifficultTerrainType::Unclimbable, 2.5f, 1.25f},
  };
  Begin(GameMode::Infinite);
  t.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(DifficultTerrainTypeName(c.type) + " " + std::to_string(c.height));
    spawner->TutorialSpawnTerrain(c.type, 300, c.height);
    DifficultTerrain& piece = *Pieces().back();
    const engine::Vec3 scale = piece.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, TerrainLayout::kWidth);
    EXPECT_FLOAT_EQ(scale.y, c.height);
    const engine::TiledQuad& quad = *piece.myRenderer;
    EXPECT_FLOAT_EQ(quad.tiling.x, DifficultTerrain::kTilesAcross);
    EXPECT_FLOAT_EQ(quad.tiling.y, c.tilesUp);
    // Standing on its lower edge: the piece spans [300, 300 + height].
    const engine::WorldRect bounds = quad.Quad().Bounds();
    // Floats near 300 are about 0.00003 apart, so the tolerance allows roughly three steps of
    // rounding.
    EXPECT_NEAR(bounds.bottom, 300, 1e-4);
    EXPECT_NEAR(bounds.top, 300 + c.height, 1e-4);
  }
}

}  // namespace
}  // namespace handhold

// Pieces that leave the view at the bottom: the terrain's kill area takes a piece once its top
// edge has gone, the spawner remembers it, and rebuilds the remembered pieces newest first, one a
// frame, as the climber falls back to within 13 of their tops. A new run forgets them all.
#include "mountain/difficult_terrain_struct.h"
#include "terrain_fixture.h"

namespace handhold {
namespace {

class StackTest : public test::TerrainFixture {
 protected:
  // An endless climb whose spawner places nothing of its own, so a test chooses every piece.
  void BeginQuiet() {
    Begin(GameMode::Infinite);
    t.Step();
    spawner->ClearSpawnedObjects();
    spawner->lastSpawnedHeight = 1e9f;
  }
  // What a kill area does to a piece.
  void Remove(DifficultTerrain& piece) {
    piece.Despawned();
    t.GetEngine().Destroy(piece.GetObject());
  }
};

TEST_F(StackTest, RemovedPiecesComeBackNewestFirstOneAFrameWhereTheyStood) {
  BeginQuiet();
  pc->climbedHeight = 100;
  spawner->TutorialSpawnTerrain(DifficultTerrainType::Jagged, 20, 3.4f);    // A, top 23.4
  spawner->TutorialSpawnTerrain(DifficultTerrainType::Slippery, 40, 7.5f);  // B, top 47.5
  std::vector<DifficultTerrain*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  Remove(*pieces[0]);
  Remove(*pieces[1]);
  t.Step();
  EXPECT_TRUE(t.Log().Contains("despaned"));
  ASSERT_EQ(spawner->terrainStack.size(), 2u);
  EXPECT_FLOAT_EQ(spawner->topStackHeight, 47.5f);
  EXPECT_TRUE(Pieces().empty());

  // B comes back once the climber is no more than 13 above its top.
  ClimbTo(60.6f);
  EXPECT_TRUE(Pieces().empty());
  ClimbTo(60.5f);
  pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->terrainType(), DifficultTerrainType::Slippery);
  EXPECT_FLOAT_EQ(Bottom(*pieces[0]), 40);
  EXPECT_FLOAT_EQ(Height(*pieces[0]), 7.5f);
  EXPECT_FLOAT_EQ(spawner->topStackHeight, 23.4f);
  EXPECT_TRUE(t.Log().Contains("RESPAWnING dif terrain"));

  // A falling climber gets A on the next frame, at x = 0 whatever the spawner's own x.
  spawner->GetTransform().SetPosition({2, 0, 0});
  ClimbTo(0);
  pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1]->terrainType(), DifficultTerrainType::Jagged);
  EXPECT_FLOAT_EQ(pieces[1]->GetTransform().Position().x, 0);
  EXPECT_FLOAT_EQ(Bottom(*pieces[1]), 20);
  EXPECT_FLOAT_EQ(Height(*pieces[1]), 3.4f);
  EXPECT_TRUE(spawner->terrainStack.empty());
  EXPECT_FLOAT_EQ(spawner->topStackHeight, DifficultTerrainSpawner::kEmptyStackHeight);
}

TEST_F(StackTest, WithAnEmptyStackNothingIsRebuilt) {
  BeginQuiet();
  for (float h : {50.0f, 10.0f, 0.0f}) ClimbTo(h);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(t.Log().Contains("RESPAWnING dif terrain"));
}

TEST_F(StackTest, TheKillAreaTakesAPieceOnlyOnceItsTopHasLeftAndItStaysGone) {
  BeginQuiet();
  spawner->TutorialSpawnTerrain(DifficultTerrainType::Unclimbable, 30, 12.5f);  // top 42.5
  const float areaTop = TerrainLayout::kKillAreaTopBelowView;
  // The climbed height is 7 under the view's centre, as in the game scene.
  const auto ViewAt = [&](float y) {
    view->GetTransform().SetPosition({0, y, 0});
    pc->climbedHeight = y - 7;
    t.Step(3);
  };
  // The area has swept over most of the piece, but not its top edge.
  ViewAt(42 + areaTop);
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(spawner->terrainStack.empty());

  ViewAt(43 + areaTop);
  EXPECT_TRUE(Pieces().empty());
  ASSERT_EQ(spawner->terrainStack.size(), 1u);
  const DifficultTerrainStruct& record = spawner->terrainStack.top();
  EXPECT_EQ(record.terrainType, DifficultTerrainType::Unclimbable);
  EXPECT_FLOAT_EQ(record.centre, 30);
  EXPECT_FLOAT_EQ(record.scale, 12.5f);
  EXPECT_FLOAT_EQ(record.GetTopPoint(), 42.5f);

  // Resting there, the piece is not rebuilt and taken again.
  for (int i = 0; i < 30; ++i) ViewAt(43 + areaTop);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(spawner->terrainObjects.size(), 1u);

  // Falling back brings it in again, and the area moving down leaves it alone.
  ViewAt(30);
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(spawner->terrainStack.empty());
}

TEST_F(StackTest, ANewRunFromTheRunControllerForgetsEveryPieceAndRemovedPiece) {
  Begin(GameMode::Infinite);
  for (float h = 0; h <= 200; h += 0.5f) ClimbTo(h);
  std::vector<DifficultTerrain*> pieces = Pieces();
  ASSERT_GE(pieces.size(), 3u);
  Remove(*pieces[0]);
  t.Step();
  ASSERT_FALSE(spawner->terrainStack.empty());

  gm->StartNewGame();
  pc->climbedHeight = 200;  // where the last run ended, so a placing from scratch shows
  t.Step();                 // the first piece of the new run
  EXPECT_TRUE(spawner->terrainStack.empty());
  EXPECT_FLOAT_EQ(spawner->topStackHeight, DifficultTerrainSpawner::kEmptyStackHeight);
  pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(Bottom(*pieces[0]), 200 + 25);
  EXPECT_EQ(spawner->terrainObjects.size(), 1u);
}

}  // namespace
}  // namespace handhold

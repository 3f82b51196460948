// How the background's pieces move with the climber: one piece a frame, the lowest jumping over
// the others going up and the highest dropping back going down, each height always showing the
// same picture the same way round, and a new run starting cleanly whichever way the pieces last
// moved.
#include "background_fixture.h"

namespace handhold {
namespace {

using RecyclingTest = test::BackgroundFixture;

TEST_F(RecyclingTest, NothingMovesBelowTenAndJustAboveItTheLowestPieceJumpsOverTheStack) {
  Begin(GameMode::Infinite);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(HeightOf(Plane(i)), (i - 1) * 10.0f);
  EXPECT_FLOAT_EQ(background->shiftVector.y, 40);
  for (float h : {0.0f, 5.0f, 10.0f}) ClimbTo(h);
  EXPECT_FLOAT_EQ(HeightOf(Plane(0)), -10);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 0);

  ClimbTo(10.01f);
  EXPECT_FLOAT_EQ(HeightOf(Plane(0)), 30);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 10);
  // Far above, still one piece a frame.
  ClimbTo(100);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 20);
  EXPECT_FLOAT_EQ(HeightOf(Plane(1)), 40);
}

TEST_F(RecyclingTest, EveryHeightShowsTheSamePictureTheSameWayRoundFallingAndClimbingAgain) {
  Begin(GameMode::Infinite);
  // Up to 250, through the turned half of the cycle, remembering what each height showed.
  std::map<float, std::pair<std::string, bool>> shown = Showing();
  for (float h = 10.5f; h <= 230.5f; h += 10) {
    ClimbTo(h);
    for (const auto& [height, look] : Showing()) shown.emplace(height, look);
  }
  ASSERT_FLOAT_EQ(background->currentBackgroundHeight, 230);
  const size_t generated = background->textureHistory.size();
  const auto ExpectAsBefore = [&] {
    for (const auto& [height, look] : Showing()) {
      ASSERT_TRUE(shown.count(height)) << height;
      EXPECT_EQ(look, shown.at(height)) << "at height " << height;
    }
  };
  // A fall of 20 moves two pieces, one a frame.
  ClimbTo(210);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 220);
  ClimbTo(210);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 210);
  ExpectAsBefore();
  // All the way down, then all the way up again.
  for (float h = 200; h >= 0; h -= 10) {
    ClimbTo(h);
    ExpectAsBefore();
  }
  ClimbTo(0);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 0);
  for (float h = 10.5f; h <= 230.5f; h += 10) {
    ClimbTo(h);
    ExpectAsBefore();
  }
  EXPECT_EQ(background->textureHistory.size(), generated);
  EXPECT_EQ(background->ExistingTexturesAbove, 0);
  // Beyond, new heights get new records again.
  ClimbTo(240.5f);
  EXPECT_EQ(background->textureHistory.size(), generated + 1);
}

TEST_F(RecyclingTest, ARunRestartedWhileThePiecesWereMovingDownStartsCleanly) {
  Begin(GameMode::Infinite);
  for (float h : {10.5f, 20.5f, 30.5f, 40.5f}) ClimbTo(h);
  ClimbTo(20);
  ClimbTo(20);
  ASSERT_FALSE(background->goingUp);
  ASSERT_FLOAT_EQ(background->currentBackgroundHeight, 20);

  // The next run, as the retry buttons start it.
  gm->StartNewGame();
  EXPECT_TRUE(background->goingUp);
  EXPECT_FLOAT_EQ(background->currentBackgroundHeight, 0);
  EXPECT_EQ(background->textureHistory.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(HeightOf(Plane(i)), (i - 1) * 10.0f);
  ClimbTo(10.5f);
  EXPECT_FLOAT_EQ(HeightOf(Plane(0)), 30);
  EXPECT_EQ(background->textureHistory.size(), 5u);
}

}  // namespace
}  // namespace handhold

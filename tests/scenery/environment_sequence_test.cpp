// The environments the background climbs through and the difficulty steps they bring: the endless
// climb's dirt, ice and snow running up and back down every 200 units, and a timed mountain's
// layers at 40 % and 75 % of its height with the sky above the summit.
#include <string>

#include "background_fixture.h"

namespace handhold {
namespace {

using E = MountainEnvironment;

struct Step {
  float height;  // where the new top piece lands
  E environment;
  bool flipped;
  float difficulty;  // after the piece has landed
};

class EnvironmentSequenceTest : public test::BackgroundFixture {
 protected:
  // Climbs a piece at a time and checks each new top piece against the table.
  void ExpectSequence(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE("height " + std::to_string(step.height));
      // The piece landing at a moves when the climber passes a - 30 + 10.
      pc->climbedHeight = step.height - 20 + 0.5f;
      t.Step();
      ASSERT_FALSE(background->textureHistory.empty());
      const SavedBackgroundData& record = background->textureHistory.back();
      EXPECT_EQ(MountainEnvironmentName(record.environment),
                MountainEnvironmentName(step.environment));
      EXPECT_EQ(record.flipped, step.flipped);
      EXPECT_FLOAT_EQ(GameManager::difficultyLevel, step.difficulty);
      // The top piece stands there and shows that environment's picture, turned as recorded.
      const BackgroundPlane& top = *background->planes.back();
      EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, step.height);
      EXPECT_EQ(
          top.PictureName(),
          background->PicturesOf(step.environment)[static_cast<size_t>(record.textureIndex)].name);
      EXPECT_EQ(top.Flipped(), step.flipped);
    }
  }
};

TEST_F(EnvironmentSequenceTest, TheEndlessClimbRunsUpToSnowAndBackDownToDirtEvery200Units) {
  Begin(GameMode::Infinite);
  // The starting pieces are dirt, the right way round.
  ASSERT_EQ(background->textureHistory.size(), 4u);
  for (const SavedBackgroundData& record : background->textureHistory) {
    EXPECT_EQ(record.environment, E::Dirt);
    EXPECT_FALSE(record.flipped);
  }
  EXPECT_FLOAT_EQ(GameManager::difficultyLevel, 1);
  ExpectSequence({
      {30, E::Dirt, false, 1.5f},   {40, E::DirtToIce, false, 1.5f},
      {50, E::Ice, false, 2},       {60, E::Ice, false, 2},
      {70, E::Ice, false, 2},       {80, E::Ice, false, 2},
      {90, E::IceToSnow, false, 2}, {100, E::Snow, false, 2.5f},
      {110, E::Snow, false, 2.5f},  {120, E::Snow, false, 2.5f},
      {130, E::Snow, false, 2.5f},  {140, E::IceToSnow, true, 2.5f},
      {150, E::Ice, true, 3},       {160, E::Ice, true, 3},
      {170, E::Ice, true, 3},       {180, E::Ice, true, 3},
      {190, E::DirtToIce, true, 3}, {200, E::Dirt, true, 3.5f},
      {210, E::Dirt, true, 3.5f},   {220, E::Dirt, true, 3.5f},
      {230, E::Dirt, true, 3.5f},   {240, E::DirtToIce, false, 3.5f},
      {250, E::Ice, false, 4},
  });
}

TEST_F(EnvironmentSequenceTest, ATimedMountainOf100MetresChangesAt40And75PercentWithSkyAbove) {
  Begin(GameMode::FixedHeight, 100);
  ASSERT_FLOAT_EQ(gm->iceLayerHeight, 40);
  ASSERT_FLOAT_EQ(gm->snowLayerHeight, 70);
  ExpectSequence({
      {30, E::DirtToIce, false, 2},
      {40, E::Ice, false, 2},
      {50, E::Ice, false, 2},
      {60, E::IceToSnow, false, 3},
      {70, E::Snow, false, 3},
      {80, E::Snow, false, 3},
      {90, E::Snow, false, 3},
      {100, E::Sky, false, 3},
  });
}

TEST_F(EnvironmentSequenceTest, ClimbingThroughATimedBandAgainRaisesTheDifficultyAgain) {
  Begin(GameMode::FixedHeight, 100);
  ClimbTo(10.5f);  // DirtToIce lands at 30
  ASSERT_FLOAT_EQ(GameManager::difficultyLevel, 2);
  ClimbTo(0);  // the top piece drops back to the bottom
  ASSERT_FLOAT_EQ(background->currentBackgroundHeight, 0);
  ClimbTo(10.5f);  // the same height comes up again, from the history
  EXPECT_FLOAT_EQ(GameManager::difficultyLevel, 3);
  EXPECT_EQ(background->textureHistory.size(), 5u);
}

}  // namespace
}  // namespace handhold

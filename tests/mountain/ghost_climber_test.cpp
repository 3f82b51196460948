// The ghost follows the day's best climb at the run's pace: between its samples, stopped while
// the game is paused, waiting where the track ends; and a track is read back as it was written,
// damaged ones refused.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "mountain/climb_track.h"
#include "mountain/ghost_climber.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

TEST(GhostClimberTest, FollowsTheTrackAtTheRunsPaceAndWaitsAtItsEnd) {
  engine::test::TestEngine t;
  auto& ghost = t.GetEngine().CreateObject("Ghost").AddComponent<GhostClimber>();
  t.Step();
  EXPECT_FALSE(ghost.Ran());
  ghost.StartRun();
  EXPECT_FALSE(ghost.Ran()) << "no track, no ghost";

  // Four ticks a sample: up 1 m, then 1 m more, then across.
  ghost.SetTrack({4, {{0, 0}, {0, 100}, {0, 200}, {50, 200}}}, "Summit Sam", -834);
  ghost.StartRun();
  EXPECT_TRUE(ghost.Ran());
  t.Step(2);
  EXPECT_NEAR(ghost.Position().y, 0.5f, 1e-4f) << "half way between the first two samples";
  t.Step(2);
  EXPECT_NEAR(ghost.Position().y, 1.0f, 1e-4f);
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(20);
  EXPECT_NEAR(ghost.Position().y, 1.0f, 1e-4f) << "paused with the game";
  t.GetEngine().GetTime().SetTimeScale(1);
  t.Step(40);
  EXPECT_NEAR(ghost.Position().x, 0.5f, 1e-4f) << "where the climb finished";
  EXPECT_NEAR(ghost.Position().y, 2.0f, 1e-4f);

  const nlohmann::json summary = ghost.Summary();
  EXPECT_EQ(summary["ran"], true);
  EXPECT_EQ(summary["player"], "Summit Sam");
  EXPECT_EQ(summary["score"], -834);
  EXPECT_NEAR(summary["finishedAtMetres"].get<double>(), 2.0, 1e-6);
  EXPECT_NEAR(summary["finishedAfterSeconds"].get<double>(), 12.0 / 60, 1e-6);

  // A new run starts it from the bottom again.
  ghost.StartRun();
  t.Step(1);
  EXPECT_LT(ghost.Position().y, 0.5f);
}

TEST(ClimbTrackTest, BytesGiveBackTheTrackAndDamagedOnesAreRefused) {
  const ClimbTrack track{4, {{10, -5}, {12, 300}, {-4000, 120000}, {-4000, 119990}}};
  const std::string bytes = EncodeClimbTrack(track);
  EXPECT_EQ(DecodeClimbTrack(bytes), track);
  for (const std::string& bad :
       {std::string(), std::string("HHTK"), bytes.substr(0, bytes.size() - 1), bytes + "x",
        "XXTK" + bytes.substr(4), std::string("HHTK\x01\x00\x01\x00\x00", 9)}) {
    EXPECT_FALSE(DecodeClimbTrack(bad)) << bad.size();
  }
}

}  // namespace
}  // namespace handhold

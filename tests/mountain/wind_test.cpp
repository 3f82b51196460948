// The wind: a gust from a seeded side that keeps the run controller's flag up for its length, is
// lengthened by a gust arriving while it blows, lasts 4 s for the tutorial whatever blew before,
// scales with difficulty when the spawner starts it, and is cleared by a new run.
#include <algorithm>

#include "engine/core/transform.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/render/particle_system.h"
#include "spawn_fixture.h"

namespace handhold {
namespace {

using WindTest = test::SpawnFixture;

// Follows one gust from start to end, checking that the wind's own state, the run controller's
// flag and the particles switch on together and off together.
TEST_F(WindTest, AGustBlowsFromItsSideForItsLengthThenStops) {
  Begin(GameMode::Infinite);
  wind->ActivateWind(1);
  EXPECT_TRUE(wind->windActive);
  EXPECT_TRUE(gm->windBlowing);
  EXPECT_TRUE(wind->windParticleSystem->IsPlaying());
  // A scaler of 1 draws a length from 2 up to but not including 4 seconds.
  EXPECT_GE(wind->duration, 2);
  EXPECT_LT(wind->duration, 4);
  const engine::Transform& at = wind->GetTransform();
  EXPECT_EQ(at.LocalPosition().x, wind->onrightSide ? 4.5f : -4.5f);
  EXPECT_EQ(at.LocalRotation(), wind->onrightSide ? 0.0f : 180.0f);
  const engine::ParticleSettings& p = wind->windParticleSystem->settings;
  // The velocities are a range, so the end nearest zero is tested: from the right even the largest
  // x must be negative, from the left even the smallest must be positive.
  EXPECT_TRUE(wind->onrightSide ? p.velocityMax.x < 0 : p.velocityMin.x > 0)
      << "the streaks blow away from the side the gust comes from";
  // The run summary lists the gust with its side and length.
  const nlohmann::json spawns = t.GetEngine().System<engine::RunSummary>().Collect()["spawns"];
  ASSERT_FALSE(spawns.empty());
  const nlohmann::json& gust = spawns.back();
  EXPECT_EQ(gust["kind"], "gust");
  EXPECT_EQ(gust["side"], wind->onrightSide ? "right" : "left");
  EXPECT_FLOAT_EQ(gust["length"].get<float>(), wind->duration);
  // No frame has run since ActivateWind, so the gust's tick is still the current one.
  EXPECT_EQ(gust["tick"], t.GetEngine().GetTime().TickCount());

  const float length = wind->duration;
  // Checking 0.1 s before the end and 0.1 s after it pins the stop to the drawn length, with room
  // for whole frames.
  t.StepSeconds(length - 0.1);
  EXPECT_TRUE(gm->windBlowing);
  t.StepSeconds(0.2);
  EXPECT_FALSE(wind->windActive);
  EXPECT_FALSE(gm->windBlowing);
  EXPECT_FALSE(wind->windParticleSystem->IsPlaying());
}

TEST_F(WindTest, AGustArrivingWhileOneBlowsLengthensItAndKeepsItsSide) {
  Begin(GameMode::Infinite);
  GameManager::difficultyLevel = 4;  // the spawner's scaler is 2: extra seconds in [4, 8)
  spawner->ActivateWind();
  const bool side = wind->onrightSide;
  const engine::Vec3 where = wind->GetTransform().LocalPosition();
  const float first = wind->duration;
  EXPECT_GE(first, 4);
  EXPECT_LT(first, 8);
  t.StepSeconds(1);
  // A reference, so the later checks read the same timer as it runs on; gustCounted is a copy
  // taken before the second gust.
  const SimpleTimer& gust = *wind->windTimer;
  const float gustCounted = gust.TimeCounted;
  spawner->ActivateWind();
  // The second draw is added to the first: draws of 5 and 6 would give a duration of 11, not a
  // fresh gust of 6.
  EXPECT_GE(wind->duration - first, 4);
  EXPECT_LT(wind->duration - first, 8);
  EXPECT_EQ(wind->onrightSide, side);
  EXPECT_EQ(wind->GetTransform().LocalPosition(), where);
  EXPECT_EQ(gust.Duration, wind->duration);
  EXPECT_EQ(gust.TimeCounted, gustCounted) << "the running gust goes on, longer";
  EXPECT_TRUE(Spawns().back().lengthened);

  // Only the time not yet counted is left: with a duration of 11 and 1 s counted, the gust has 10
  // s to go.
  t.StepSeconds(wind->duration - gustCounted - 0.1);
  EXPECT_TRUE(gm->windBlowing);
  t.StepSeconds(0.2);
  EXPECT_FALSE(gm->windBlowing);
}

TEST_F(WindTest, TheTutorialGustLastsFourSecondsFromItsStartEvenDuringAGust) {
  Begin(GameMode::Tutorial);
  wind->ActivateWind(1);
  t.StepSeconds(1.5);
  // Unlike an ordinary scaler, this argument replaces the running gust: the length becomes exactly
  // 4 and the count restarts at 0, so the 1.5 s already blown do not shorten it.
  wind->ActivateWind(Wind::kTutorialGust);
  EXPECT_EQ(wind->duration, 4);
  EXPECT_EQ(wind->windTimer->Duration, 4);
  EXPECT_EQ(wind->windTimer->TimeCounted, 0);
  t.StepSeconds(3.9);
  EXPECT_TRUE(gm->windBlowing);
  t.StepSeconds(0.2);
  EXPECT_FALSE(gm->windBlowing);
}

TEST_F(WindTest, SpawnerGustsLengthenWithDifficulty) {
  struct Case {
    float difficulty, lo, hi;
  };
  // The three ranges are 2 to 4 seconds times a scaler of 1, 2 and 3 for difficulties 1, 4 and 7.
  for (const Case& c : {Case{1, 2, 4}, Case{4, 4, 8}, Case{7, 6, 12}}) {
    SCOPED_TRACE(c.difficulty);
    Begin(GameMode::Infinite);
    GameManager::difficultyLevel = c.difficulty;
    float shortest = 100, longest = 0;
    for (int i = 0; i < 100; ++i) {
      // Ends the previous gust first; otherwise each draw would be added to the last and the
      // longest would run far past the range.
      wind->NewGame();
      spawner->ActivateWind();
      shortest = std::min(shortest, wind->duration);
      longest = std::max(longest, wind->duration);
    }
    EXPECT_GE(shortest, c.lo);
    EXPECT_LT(longest, c.hi);
    // The draws must also reach the outer tenth at each end, so a scaler that is too small or a
    // fixed length fails. For difficulty 4 that means below 4.4 and above 7.6.
    EXPECT_LT(shortest, c.lo + 0.1f * (c.hi - c.lo));
    EXPECT_GT(longest, c.hi - 0.1f * (c.hi - c.lo));
    // Begin builds a new cast for each case in the same engine, so the old one is destroyed and a
    // frame is run before the next pass.
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{gm, spawner, pc, controller, wind})
      t.GetEngine().Destroy(part->GetObject());
    t.Step();
  }
}

TEST_F(WindTest, ANewRunClearsAGustMidwayAndTheBKeyStartsOne) {
  Begin(GameMode::Infinite);
  wind->ActivateWind(1);
  t.StepSeconds(0.5);
  gm->StartNewGame();
  // Checked without a frame in between: StartNewGame itself has to clear the gust.
  EXPECT_FALSE(wind->windActive);
  EXPECT_FALSE(gm->windBlowing);
  EXPECT_FALSE(wind->windParticleSystem->IsPlaying());
  EXPECT_FALSE(wind->windTimer->IsTimerActive());

  t.PressKey(engine::Key::B);
  t.Step(2);
  EXPECT_TRUE(wind->windActive);
  EXPECT_TRUE(gm->windBlowing);
}

TEST_F(WindTest, ASecondWindTakesOverAndRemovesTheFirst) {
  Begin(GameMode::Infinite);
  // A Ref turns false once its object is gone, so it can be tested after the first wind is
  // destroyed, where a plain pointer would dangle.
  const engine::Ref<engine::SceneObject> first(wind->GetObject());
  engine::SceneObject& view = t.Create("OtherView");
  Wind& second = BuildWind(t.GetEngine(), view, nullptr);
  EXPECT_EQ(Wind::instance.Get(), &second);
  t.Step();
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace handhold

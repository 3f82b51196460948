// Where the terrain spawner places its pieces as the climber rises: the first on the first frame,
// 25 above the climber; heights in their kind's steps; gaps drawn by the difficulty; none near a
// timed climb's summit; nothing in the tutorial but its own pieces; every choice from the seeded
// generator "DifficultTerrain", so the same day gives the same terrain and another day another.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "core/date_time.h"
#include "mountain/jagged_terrain.h"
#include "terrain_fixture.h"

namespace handhold {
namespace {

class PlacementTest : public test::TerrainFixture {
 protected:
  struct Placed {
    DifficultTerrainType type;
    float bottom, height, climbedAtSpawn;
  };

  // Climbs from 0 to `top` a quarter unit a frame, noting each piece as it appears.
  std::vector<Placed> ClimbRecording(float top) {
    std::vector<Placed> placed;
    size_t seen = 0;
    for (float h = 0; h <= top; h += 0.25f) {
      ClimbTo(h);
      const std::vector<DifficultTerrain*> pieces = Pieces();
      for (; seen < pieces.size(); ++seen) {
        const DifficultTerrain& p = *pieces[seen];
        placed.push_back({p.terrainType(), Bottom(p), Height(p), h});
      }
    }
    return placed;
  }
};

// The heights a kind can take: its multiplier times a whole number of halves in its draw range.
bool AllowedHeight(DifficultTerrainType type, float height) {
  struct Range {
    int minHalves, maxHalves;
    float multiplier;
  };
  static const std::map<DifficultTerrainType, Range> kRanges = {
      {DifficultTerrainType::Jagged, {2, 8, 1.7f}},
      {DifficultTerrainType::Slippery, {2, 6, 5}},
      {DifficultTerrainType::Unclimbable, {1, 5, 5}},
  };
  const Range& r = kRanges.at(type);
  for (int halves = r.minHalves; halves <= r.maxHalves; ++halves) {
    if (std::fabs(height - halves * 0.5f * r.multiplier) < 1e-4f) return true;
  }
  return false;
}

TEST_F(PlacementTest, TheFirstPieceIsPlacedOnTheFirstFrame25AboveTheClimbersStart) {
  Begin(GameMode::Infinite);
  t.Step();
  const std::vector<DifficultTerrain*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  const engine::Vec3 at = pieces[0]->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 25);
  EXPECT_FLOAT_EQ(at.z, DifficultTerrainSpawner::kDepth);
  EXPECT_TRUE(t.Log().Contains("spawn dif terrain"));
  // The next piece waits until the climber has passed the first one and the gap above it.
  EXPECT_GE(spawner->lastSpawnedHeight, 25 + Height(*pieces[0]) + 10);
  t.Step(5);
  EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(PlacementTest, PiecesTakeTheirKindsHeightsAndLeaveTheDrawnGapsBetweenThem) {
  Begin(GameMode::Infinite);
  const std::vector<Placed> placed = ClimbRecording(1500);
  ASSERT_GT(placed.size(), 30u);
  std::set<DifficultTerrainType> kinds;
  int shortGaps = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    const Placed& p = placed[i];
    kinds.insert(p.type);
    EXPECT_TRUE(AllowedHeight(p.type, p.height))
        << DifficultTerrainTypeName(p.type) << " " << p.height;
    EXPECT_FLOAT_EQ(p.bottom, p.climbedAtSpawn + 25);
    if (i == 0) continue;
    // The climber passes the gap's end within a frame's climb (a quarter unit here).
    const float gap = p.bottom - (placed[i - 1].bottom + placed[i - 1].height);
    EXPECT_GE(gap, 10);
    EXPECT_LE(gap, 60.25f);
    EXPECT_FALSE(gap > 10.25f && gap < 12) << "gaps are 10 or drawn from 12 up: " << gap;
    shortGaps += gap <= 10.25f;
  }
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_GT(shortGaps, 0);
}

TEST_F(PlacementTest, ThePiecesAreLoggedWithTheirKindHeightAndPlace) {
  Begin(GameMode::Infinite);
  const std::vector<Placed> placed = ClimbRecording(300);
  const std::vector<SpawnLogEntry> log = TerrainLog();
  ASSERT_EQ(log.size(), placed.size());
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_FLOAT_EQ(log[i].position.y, placed[i].bottom);
    EXPECT_EQ(log[i].detail,
              fmt::format("{} {:g}", DifficultTerrainTypeName(placed[i].type), placed[i].height));
  }
}

TEST_F(PlacementTest, NoPieceIsPlacedWithinFiveOfATimedClimbsSummit) {
  Begin(GameMode::FixedHeight, 100);
  const std::vector<Placed> placed = ClimbRecording(99);
  ASSERT_FALSE(placed.empty());
  for (const Placed& p : placed) {
    // 100 > h + 25 + 5 fails from h = 70 on.
    EXPECT_LT(p.climbedAtSpawn, 70);
    EXPECT_LT(p.bottom, 95);
  }
}

TEST_F(PlacementTest, TheTutorialPlacesOnlyItsOwnPiecesAndDrawsNothing) {
  Begin(GameMode::Tutorial);
  for (float h = 0; h <= 200; h += 1) ClimbTo(h);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(t.Log().Contains("spawn dif terrain"));

  spawner->TutorialSpawnTerrain(DifficultTerrainType::Jagged, 114, 1.7f);
  spawner->TutorialSpawnTerrain(DifficultTerrainType::Unclimbable, 145, 10);
  const std::vector<DifficultTerrain*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->terrainType(), DifficultTerrainType::Jagged);
  EXPECT_FLOAT_EQ(Bottom(*pieces[0]), 114);
  EXPECT_FLOAT_EQ(Height(*pieces[0]), 1.7f);
  EXPECT_EQ(pieces[1]->terrainType(), DifficultTerrainType::Unclimbable);
  EXPECT_FLOAT_EQ(Bottom(*pieces[1]), 145);
  EXPECT_FLOAT_EQ(Height(*pieces[1]), 10);
  EXPECT_TRUE(t.Log().Contains("SPAWNIWWJWJH"));

  // The generator is where the run's seeding left it.
  const int next = Main::GetSeededRandomInt(0, 1000000, Main::kDifficultTerrain);
  Main::SetRandomiserSeedOffset("Tutorial");
  EXPECT_EQ(next, Main::GetSeededRandomInt(0, 1000000, Main::kDifficultTerrain));
}

TEST_F(PlacementTest, GapsShrinkWithTheDifficulty) {
  Begin(GameMode::Infinite);
  t.Step();
  struct Band {
    float lo, hi;  // a gap of exactly 10 has lo == hi
    double shareAtDifficulty1, shareAtDifficulty7;
  };
  const Band bands[] = {
      {10, 10, 0.10, 2.0 / 7}, {12, 20, 0.25, 5.0 / 7}, {20, 40, 0.45, 0}, {35, 60, 0.20, 0}};
  constexpr int kDraws = 20000;
  for (const float difficulty : {1.0f, 7.0f}) {
    SCOPED_TRACE(difficulty);
    std::vector<int> counts(std::size(bands), 0);
    for (int i = 0; i < kDraws; ++i) {
      const float gap = DifficultTerrainSpawner::DrawGap(difficulty);
      // Which band drew it: 10 exactly, else the lowest band holding it (20-40 and 35-60 overlap,
      // so the two long bands are told apart by their shares together).
      size_t band = gap == 10 ? 0 : gap < 20 ? 1 : gap < 35 ? 2 : 3;
      ASSERT_TRUE(gap == 10 || (gap >= 12 && gap < 60)) << gap;
      ++counts[band];
    }
    const double share10 = counts[0] / double(kDraws);
    const double shareShort = counts[1] / double(kDraws);
    const double shareLong = (counts[2] + counts[3]) / double(kDraws);
    const auto expected = [&](size_t b) {
      return difficulty == 1 ? bands[b].shareAtDifficulty1 : bands[b].shareAtDifficulty7;
    };
    EXPECT_NEAR(share10, expected(0), 0.015);
    EXPECT_NEAR(shareShort, expected(1), 0.015);
    EXPECT_NEAR(shareLong, expected(2) + expected(3), 0.015);
  }
}

TEST_F(PlacementTest, TheSameDayGivesTheSameTerrainAndAnotherDayAnother) {
  Begin(GameMode::Infinite);
  const auto Signature = [](const std::vector<Placed>& placed) {
    std::vector<std::tuple<int, float, float>> out;
    for (const Placed& p : placed) out.emplace_back(static_cast<int>(p.type), p.bottom, p.height);
    return out;
  };
  const auto first = Signature(ClimbRecording(400));
  // A retried run: the run controller re-seeds and clears the terrain.
  gm->StartNewGame();
  const auto retried = Signature(ClimbRecording(400));
  EXPECT_EQ(first, retried);

  Main::SetRandomiserBaseSeed(DateTime::FromCivil(2024, 3, 16));
  gm->StartNewGame();
  EXPECT_NE(first, Signature(ClimbRecording(400)));
}

}  // namespace
}  // namespace handhold

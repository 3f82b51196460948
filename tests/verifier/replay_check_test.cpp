// The climb checker: a scene's replay, cut from a run in one engine and re-run by CheckReplay in
// a fresh one, ends as the recorded run did (the same state hash, run figures and spawns) in each
// mode, across a retry, with flings ended by a key and by a touch, at another screen size and
// when the scene was entered a second time at another physics phase; a finished run's score is
// verified, and a score it did not reach, another day and another mode are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/protocol/date_time.h"
#include "content/scenes/content_registry.h"
#include "core/main.h"
#include "e2e/climb_script.h"
#include "engine/core/engine.h"
#include "engine/core/simulation_id.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/replay.h"
#include "engine/platform/tick_clock.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "engine/ui/ui_event_system.h"
#include "mountain/climb_track.h"
#include "mountain/game_manager.h"
#include "support/run_fixture.h"
#include "verifier/replay_check.h"

namespace handhold {
namespace {

constexpr const char* kDay = "2026-12-23T10:00:00Z";

struct RecordedRun {
  std::string replay;
  std::optional<int> score;
  std::string stateHash;
  nlohmann::json run;
  nlohmann::json spawns;
  int runsStarted = 0;
};

struct Case {
  const char* name;
  std::string mode;
  float summit;
  std::string script;
  int ticks;  // 0: until the run's score was submitted
  int width = 1080;
  int height = 1920;
  // Ticks spent in a first visit of the scene before it is entered again (0: one visit).
  int firstVisitTicks = 0;
  // With ticks 0: the runs to finish before the replay is taken (after the last one's delay).
  int runs = 1;
  // What the recorded run must have met, so the replay has it to get right.
  std::vector<std::string> met = {};
};

bool Met(const nlohmann::json& spawns, const std::string& kind) {
  return std::any_of(spawns.begin(), spawns.end(),
                     [&](const nlohmann::json& e) { return e.value("kind", "") == kind; });
}

nlohmann::json Section(engine::Engine& e, const std::string& name) {
  const nlohmann::json all = e.System<engine::RunSummary>().Collect();
  return all.contains(name) ? all[name] : nlohmann::json();
}

std::string Hash(engine::Engine& e) {
  return fmt::format("{:016x}", e.HashState());
}

class ReplayCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("handhold_verify_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    test::ResetClassWideState();
  }
  void TearDown() override {
    test::ResetClassWideState();
    std::filesystem::remove_all(dir);
  }

  // The player's side: the game started as the app starts it, the script played, and the
  // scene's replay taken the tick its run's score was submitted (or after c.ticks).
  RecordedRun Record(const Case& c) {
    test::ResetClassWideState();
    GameManager::mountainHeight = c.summit;
    auto e = std::make_unique<engine::Engine>();
    auto& services = e->System<engine::PlatformServices>();
    services.headless = true;
    const engine::TimePoint start{
        std::chrono::milliseconds(backend::ParseIso8601(kDay)->time_since_epoch().count())};
    services.clock = std::make_shared<engine::TickClock>(
        start, [raw = e.get()] { return raw->GetTime().TickCount(); });
    std::filesystem::remove_all(dir / "player");
    services.dataDirectory = engine::DataDirectory(dir / "player");
    services.dataDirectory->Ensure();
    e->System<engine::RenderSystem>().SetTargetSize(c.width, c.height);
    engine::ArtService::Of(*e).Load(engine::ArtService::ContentDirectory() / "art",
                                    dir / "cache" / "art");
    auto& input = e->System<engine::Input>();
    input.SetScreenSize(c.width, c.height);
    engine::InputScriptParse parsed = engine::ParseInputScript(c.script);
    EXPECT_TRUE(parsed.Ok()) << c.name;
    if (!parsed.script.uiActions.empty()) e->System<engine::UiEventSystem>();
    input.PlayScript(std::move(parsed.script));
    std::string error;
    EXPECT_TRUE(StartContent(*e, {.scene = "GameScene", .mode = c.mode}, &error)) << error;
    if (c.firstVisitTicks > 0) {
      // A run played, then the scene entered again, as the title's play button does: the new
      // scene starts at another tick with its own phase of the physics clock.
      for (int i = 0; i < c.firstVisitTicks; ++i) e->Tick();
      Main::instance.Get()->EnterScene(Main::kGameScene);
    }
    int finished = 0;
    bool wasScored = false;
    bool wasActive = false;
    int started = 0;
    uint64_t end = c.ticks > 0 ? static_cast<uint64_t>(c.ticks) : 20'000;
    while (e->GetTime().TickCount() < end) {
      e->Tick();
      GameManager* gm = e->FindComponent<GameManager>();
      const bool scored = gm != nullptr && gm->FinishedRunScore().has_value();
      // The score goes out 1.4 s of real time after the end: 84 ticks.
      if (c.ticks == 0 && scored && !wasScored && ++finished == c.runs) {
        end = e->GetTime().TickCount() + 84;
      }
      wasScored = scored;
      const bool active = gm != nullptr && gm->gameActive;
      if (active && !wasActive) ++started;
      wasActive = active;
    }
    GameManager* gm = e->FindComponent<GameManager>();
    RecordedRun out;
    if (gm == nullptr) return out;
    out.replay = gm->SceneReplay();
    out.score = gm->FinishedRunScore();
    out.stateHash = Hash(*e);
    out.run = Section(*e, "run");
    out.spawns = Section(*e, "spawns");
    out.runsStarted = started;
    e.reset();
    test::ResetClassWideState();
    return out;
  }

  backend::ReplayCheck Check(const RecordedRun& recorded, const std::string& mode, int score,
                             RecordedRun* replayed = nullptr, int width = 0, int height = 0,
                             const char* day = kDay) {
    backend::ReplayClaim claim;
    claim.replay = recorded.replay;
    claim.mode = mode;
    claim.day = backend::UtcDayNumber(*backend::ParseIso8601(day));
    claim.score = score;
    ReplayCheckOptions options;
    options.workDirectory = dir / "verifier";
    options.width = width;
    options.height = height;
    options.atEnd = [replayed](engine::Engine& e) {
      if (replayed == nullptr) return;
      replayed->stateHash = Hash(e);
      replayed->run = Section(e, "run");
      replayed->spawns = Section(e, "spawns");
    };
    return CheckReplay(claim, options);
  }

  std::filesystem::path dir;
};

std::string Climb(int pulls, int flingEvery, int firstTick = 30) {
  test::ClimbScript climb;
  climb.pulls = pulls;
  climb.firstFlingPull = 1;
  climb.flingEvery = flingEvery;
  climb.firstTick = firstTick;
  return climb.Text();
}

// The lines of input scripts merged in tick order (a script's lines go forward in time).
std::string Merged(const std::vector<std::string>& scripts) {
  std::vector<std::pair<long, std::string>> lines;
  for (const std::string& script : scripts) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      lines.emplace_back(std::stol(line), line);
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (const auto& [tick, line] : lines) out += line + "\n";
  return out;
}

// Flings thrown by Space and ended by a touch on the face instead of a second Space.
std::string ClimbWithTouchEndedFlings() {
  test::ClimbScript climb;
  climb.pulls = 8;
  std::string flings;
  for (int pull = 1; pull < 7; pull += 2) {
    const int start = climb.firstTick + pull * (2 * (climb.moveSteps + 3) + climb.restTicks);
    flings += fmt::format("{} key press Space\n{} touch down 1 540 900\n{} touch up 1 540 900\n",
                          start + 50, start + 110, start + 112);
  }
  return Merged({climb.Text(), flings});
}

TEST_F(ReplayCheckTest, AReplayedSceneEndsAsTheRecordedOne) {
  const Case cases[] = {
      // Flinging fast into the rocks, birds, herbs, coins and terrain until the rocks end it.
      {"an endless climb to its end",
       "Infinite",
       100,
       Climb(40, 2),
       0,
       1080,
       1920,
       0,
       1,
       {"rock", "bird", "coin", "herb", "terrain"}},
      // The day's 100 m, with gusts of wind on the way.
      {"a timed climb to the summit",
       "FixedHeight",
       100,
       test::ClimbScript().Text(),
       0,
       1080,
       1920,
       0,
       1,
       {"gust", "terrain"}},
      // Two minutes of a mountain out of reach: powerups and gusts of wind come and go.
      {"a long timed climb",
       "FixedHeight",
       5000,
       Climb(200, 4),
       7200,
       1080,
       1920,
       0,
       1,
       {"powerup", "gust", "terrain", "rock"}},
      {"flings ended by a touch", "Infinite", 100, ClimbWithTouchEndedFlings(), 1300},
      {"recorded at 540 x 960", "Infinite", 100, Climb(8, 2), 1000, 540, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Case played = c;
    if (c.width == 540) {
      // The script's pixels are for 1080 x 1920: at half size the same pulls are half as long.
      test::ClimbScript half;
      half.pulls = 8;
      half.firstFlingPull = 1;
      half.flingEvery = 2;
      half.stepPixels /= 2;
      played.script = half.Text();
    }
    const RecordedRun recorded = Record(played);
    ASSERT_FALSE(recorded.replay.empty());
    ASSERT_GT(recorded.run.value("climbedHeight", 0.0), 3.0) << recorded.run.dump();
    for (const std::string& kind : c.met) {
      EXPECT_TRUE(Met(recorded.spawns, kind)) << kind;
    }
    RecordedRun replayed;
    // The half-size recording is checked at full size.
    const int width = c.width == 540 ? 1080 : 0;
    const int height = c.width == 540 ? 1920 : 0;
    const backend::ReplayCheck check =
        Check(recorded, c.mode, recorded.score.value_or(0), &replayed, width, height);
    // A run that ended is verified; the others are checked for their state alone.
    EXPECT_EQ(check.verdict,
              c.ticks == 0 ? backend::ReplayVerdict::Verified : backend::ReplayVerdict::NotReached)
        << check.message;
    if (c.width == 1080) EXPECT_EQ(replayed.stateHash, recorded.stateHash);
    EXPECT_EQ(replayed.run, recorded.run);
    EXPECT_EQ(replayed.spawns, recorded.spawns);
  }
}

TEST_F(ReplayCheckTest, ATimedClimbToItsSummitIsVerifiedAndWhatItDidNotReachIsRefused) {
  const Case summit = {"to a low summit", "FixedHeight", 8, Climb(14, 3), 0};
  const RecordedRun recorded = Record(summit);
  ASSERT_TRUE(recorded.score) << recorded.run.dump();
  const int score = *recorded.score;
  EXPECT_LT(score, 0) << "negative tenths of a second";

  RecordedRun replayed;
  const backend::ReplayCheck verified = Check(recorded, "FixedHeight", score, &replayed);
  EXPECT_EQ(verified.verdict, backend::ReplayVerdict::Verified) << verified.message;
  EXPECT_EQ(verified.replayedScore, score);
  EXPECT_EQ(replayed.run, recorded.run);
  const std::optional<ClimbTrack> track = DecodeClimbTrack(verified.track);
  ASSERT_TRUE(track);
  ASSERT_GT(track->points.size(), 10u);
  EXPECT_GT(track->points.back().y - track->points.front().y, 500) << "it climbed 8 m";

  struct Refusal {
    const char* name;
    std::string mode;
    int score;
    const char* day;
    backend::ReplayVerdict verdict;
  };
  const Refusal refusals[] = {
      {"a tenth of a second faster", "FixedHeight", score + 1, kDay,
       backend::ReplayVerdict::NotReached},
      {"another mode", "Infinite", score, kDay, backend::ReplayVerdict::AnotherMode},
      {"another day", "FixedHeight", score, "2026-12-24T10:00:00Z",
       backend::ReplayVerdict::AnotherDay},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    const backend::ReplayCheck check = Check(recorded, r.mode, r.score, nullptr, 0, 0, r.day);
    EXPECT_EQ(check.verdict, r.verdict) << check.message;
    EXPECT_TRUE(check.track.empty());
  }
}

TEST_F(ReplayCheckTest, TheScoreOfARetryInTheSameSceneIsVerified) {
  // Climb to the summit, retry from the end screen, climb to it again: the second run is scored.
  test::ClimbScript first;
  first.pulls = 14;
  const std::string script =
      first.Text() + fmt::format("{} ui click \"RETRY THE CLIMB\"\n", first.EndTick() + 300) +
      Climb(14, 3, static_cast<int>(first.EndTick()) + 400);
  Case retry = {"a retry", "FixedHeight", 6, script, 0};
  retry.runs = 2;
  const RecordedRun recorded = Record(retry);
  ASSERT_TRUE(recorded.score) << recorded.run.dump();
  EXPECT_EQ(recorded.runsStarted, 2);
  const backend::ReplayCheck check = Check(recorded, "FixedHeight", *recorded.score);
  EXPECT_EQ(check.verdict, backend::ReplayVerdict::Verified) << check.message;
}

TEST_F(ReplayCheckTest, ASceneEnteredASecondTimeReplaysFromItsOwnStart) {
  const Case second = {
      "the scene entered again", "Infinite", 100, Climb(10, 2, 400), 1400, 1080, 1920, 157};
  const RecordedRun recorded = Record(second);
  ASSERT_GT(recorded.run.value("climbedHeight", 0.0), 3.0) << recorded.run.dump();
  const engine::ReplayDecode decoded = engine::DecodeReplay(recorded.replay);
  ASSERT_TRUE(decoded.replay);
  EXPECT_LT(decoded.replay->header.ticks, 1400u) << "counted from the second scene's first tick";
  RecordedRun replayed;
  Check(recorded, "Infinite", 0, &replayed);
  EXPECT_EQ(replayed.run, recorded.run);
  // The spawn log of the player's process also holds the first visit's, and counts ticks from
  // the process's start.
  const int shift = second.ticks - static_cast<int>(decoded.replay->header.ticks);
  nlohmann::json secondVisit = nlohmann::json::array();
  for (nlohmann::json entry : recorded.spawns) {
    if (entry["tick"].get<int>() <= shift) continue;
    entry["tick"] = entry["tick"].get<int>() - shift;
    secondVisit.push_back(entry);
  }
  EXPECT_EQ(replayed.spawns, secondVisit);
}

TEST_F(ReplayCheckTest, DamagedReplaysAndOtherSimulationsAreRefusedBeforeAnyRun) {
  engine::Replay replay;
  replay.header.simulationId = "handhold-sim-old";
  replay.header.scene = "GameScene";
  replay.header.mode = replay.header.launchMode = "Infinite";
  replay.header.runDate = "2026-12-23T10:00:00";
  replay.header.ticks = 10;
  engine::Replay aided = replay;
  aided.header.simulationId = std::string(engine::kSimulationId);
  aided.header.developerAids = true;
  struct Refusal {
    const char* name;
    std::string bytes;
    backend::ReplayVerdict verdict;
  };
  const Refusal refusals[] = {
      {"not a replay", "HHRP\x02garbage", backend::ReplayVerdict::Malformed},
      {"another simulation", engine::EncodeReplay(replay),
       backend::ReplayVerdict::AnotherSimulation},
      {"developer aids", engine::EncodeReplay(aided), backend::ReplayVerdict::Malformed},
      {"over 1 MiB", "HHRP" + std::string(engine::kReplayMaxBytes, '\0'),
       backend::ReplayVerdict::Oversized},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    RecordedRun recorded;
    recorded.replay = r.bytes;
    EXPECT_EQ(Check(recorded, "Infinite", 10).verdict, r.verdict);
  }
}

}  // namespace
}  // namespace handhold

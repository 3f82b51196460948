/*
 * Decides whether a claimed score is what the replay really earns. CheckReplay decodes the bytes,
 * compares the header with the claim, and only then builds a ReplayRun, which sets up an engine
 * fed by the recorded input and ticks it to the recorded length. The score and the sampled path
 * are taken out before the run is torn down, and the score is compared with the claim. ReplayRun
 * resets the game's class-wide references at both ends of its life, so two runs must not overlap.
 */
#include "verifier/replay_check.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <system_error>

#include "backend/protocol/date_time.h"
#include "climber/climber_references.h"
#include "climber/player_character.h"
#include "content/scenes/content_registry.h"
#include "core/core_references.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/simulation_id.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/platform/tick_clock.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "mountain/climb_track.h"
#include "mountain/game_manager.h"
#include "mountain/mountain_references.h"
#include "scenery/scenery_references.h"

namespace handhold {

namespace {

using backend::ReplayCheck;
using backend::ReplayVerdict;

ReplayCheck Refuse(ReplayVerdict verdict, std::string message) {
  ReplayCheck check;
  check.verdict = verdict;
  check.message = std::move(message);
  return check;
}

void ResetClassWideState() {
  ResetCoreReferences();
  ResetClimberReferences();
  ResetSceneryReferences();
  ResetMountainReferences();
}

// What the header says before anything is simulated: most refusals cost no run at all.
std::optional<ReplayCheck> CheckHeader(const engine::ReplayHeader& h,
                                       const backend::ReplayClaim& claim) {
  // Compared first: a replay from another simulation gets its own verdict, whatever the rest of
  // its header says.
  if (h.simulationId != engine::kSimulationId) {
    return Refuse(
        ReplayVerdict::AnotherSimulation,
        fmt::format("recorded by {}, checked by {}", h.simulationId, engine::kSimulationId));
  }
  if (h.scene != Main::kGameScene) return Refuse(ReplayVerdict::Malformed, "not a climb's replay");
  if (h.developerAids) return Refuse(ReplayVerdict::Malformed, "recorded with developer aids");
  // Both the recorded mode and the mode the scene was launched in must match, since StartContent
  // is later given launchMode.
  if (h.mode != claim.mode || h.launchMode != claim.mode) {
    return Refuse(ReplayVerdict::AnotherMode, fmt::format("a climb of {}", h.mode));
  }
  const std::optional<backend::TimePoint> date = backend::ParseIso8601(h.runDate);
  if (!date) return Refuse(ReplayVerdict::Malformed, "the run's date cannot be read");
  // The claim carries a day number, so the run's date is reduced to its UTC day first; the time of
  // day plays no part.
  if (backend::UtcDayNumber(*date) != claim.day) {
    return Refuse(ReplayVerdict::AnotherDay, fmt::format("a climb of {}", h.runDate));
  }
  return std::nullopt;
}

// The simulation, from SDL up to the scene's last tick, as GameApp starts a headless run that
// draws nothing.
class ReplayRun {
 public:
  ReplayRun(const engine::Replay& replay, const ReplayCheckOptions& options) : replay_(replay) {
    const engine::ReplayHeader& h = replay.header;
    // Zero or a negative option falls back to the recorded size. The render target and the input
    // get the same dimensions.
    const int width = options.width > 0 ? options.width : h.screenWidth;
    const int height = options.height > 0 ? options.height : h.screenHeight;
    const std::filesystem::path data = options.workDirectory / "data";
    std::error_code ignored;
    // An earlier run's saved data must not influence this one, so the data folder is emptied each
    // time. The art cache sits beside it under the work directory and is kept between runs.
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data, ignored);

    // The references are cleared before the new engine exists, so nothing it creates is wiped by
    // the reset. The mountain's height is a static too, and is set before StartContent builds the
    // scene.
    ResetClassWideState();
    GameManager::mountainHeight = h.mountainHeight;
    engine_ = std::make_unique<engine::Engine>();
    auto& services = engine_->System<engine::PlatformServices>();
    services.headless = true;
    services.developerAids = false;
    const engine::TimePoint start{std::chrono::milliseconds(h.startMilliseconds)};
    // Time is derived from the recorded start and the engine's own tick count, so the replayed run
    // does not depend on when or how fast the check is made.
    services.clock = std::make_shared<engine::TickClock>(
        start, [e = engine_.get()] { return e->GetTime().TickCount(); });
    services.dataDirectory = engine::DataDirectory(data);
    services.dataDirectory->Ensure();
    auto& render = engine_->System<engine::RenderSystem>();
    render.SetRenderer(nullptr);
    render.SetTargetSize(width, height);
    engine::ArtService::Of(*engine_).Load(engine::ArtService::ContentDirectory() / "art",
                                          options.workDirectory / "cache" / "art");
    auto& input = engine_->System<engine::Input>();
    input.SetScreenSize(width, height);
    input.PlayReplay(replay.events);
    // The scene began at a later tick of the player's process: its first tick takes the physics
    // steps that one took.
    engine_->GetTime().SetStepPhase(h.stepPhase);
    std::string error;
    // A constructor has no result to return, so a failure is kept for Started() and Error(), which
    // the caller must consult before Play.
    started_ = StartContent(*engine_, {.scene = h.scene, .mode = h.launchMode}, &error);
    if (!started_) error_ = error;
    // The scene's first run was seeded by the menu before the scene was entered.
    Main::SetRandomiserBaseSeed(h.seed);
  }
  ~ReplayRun() {
    // The engine is destroyed explicitly first, while the class-wide references are still in
    // place; as a member it would otherwise outlive the reset below.
    engine_.reset();
    ResetClassWideState();
  }

  bool Started() const { return started_; }
  const std::string& Error() const { return error_; }

  // Plays every tick; the track follows the run going on, so it ends as the last run's.
  void Play(ClimbTrack& track, const std::function<void(engine::Engine&)>& atEnd) {
    engine::Ref<GameManager> gm;
    bool running = false;
    uint64_t runTicks = 0;
    // The recorded tick count alone ends the loop. A finished run does not stop it, because the
    // player may have started another one in the same scene.
    while (engine_->GetTime().TickCount() < replay_.header.ticks) {
      engine_->Tick();
      // The lookup is repeated after each tick until a manager turns up, and again if the
      // reference becomes empty.
      if (!gm.Get()) {
        if (GameManager* found = engine_->FindComponent<GameManager>()) gm = found;
      }
      GameManager* manager = gm.Get();
      if (manager == nullptr) continue;
      // gameActive going from false to true marks a new run, so the points of the previous one are
      // dropped and sampling restarts at zero.
      if (manager->gameActive && !running) {
        track.points.clear();
        runTicks = 0;
      }
      running = manager->gameActive;
      if (!running) continue;
      // Samples the first active tick and then one in every tickStep: with a step of 6, active
      // ticks 0, 6 and 12 add a point. The counter advances even when there is no player to
      // sample.
      if (runTicks++ % static_cast<uint64_t>(track.tickStep) != 0) continue;
      if (const PlayerCharacter* player = manager->Player()) {
        const engine::Vec3 at = player->GetObject().GetTransform().Position();
        // Positions are stored as whole hundredths, rounded to nearest: 1.234 becomes 123 and
        // -0.567 becomes -57.
        track.points.push_back({static_cast<int32_t>(std::lround(at.x * 100.0)),
                                static_cast<int32_t>(std::lround(at.y * 100.0))});
      }
    }
    // Read once, after the last tick. Without a manager the score stays empty, which CheckReplay
    // reports as NotReached.
    if (GameManager* manager = gm.Get()) score_ = manager->FinishedRunScore();
    if (atEnd) atEnd(*engine_);
  }
  std::optional<int> Score() const { return score_; }

 private:
  // Held by reference, so the decoded replay has to outlive the run; CheckReplay declares it
  // outside the run's block.
  const engine::Replay& replay_;
  std::unique_ptr<engine::Engine> engine_;
  bool started_ = false;
  std::string error_;
  std::optional<int> score_;
};

}  // namespace

ReplayCheck CheckReplay(const backend::ReplayClaim& claim, const ReplayCheckOptions& options) {
  const engine::ReplayDecode decoded = engine::DecodeReplay(claim.replay);
  if (!decoded.replay) {
    switch (decoded.error) {
      case engine::ReplayError::Oversized:
      case engine::ReplayError::TooLong:
        return Refuse(ReplayVerdict::Oversized, decoded.message);
      // An unsupported format version is reported as another simulation, not as a damaged replay.
      case engine::ReplayError::UnsupportedVersion:
        return Refuse(ReplayVerdict::AnotherSimulation, decoded.message);
      default:
        return Refuse(ReplayVerdict::Malformed, decoded.message);
    }
  }
  if (auto refused = CheckHeader(decoded.replay->header, claim)) return *refused;

  ClimbTrack track;
  std::optional<int> score;
  {
    // The block ends the run before the verdict is formed, so the score is copied out first. An
    // early return for a failed start still passes through the destructor and its reset.
    ReplayRun run(*decoded.replay, options);
    if (!run.Started()) return Refuse(ReplayVerdict::Failed, run.Error());
    run.Play(track, options.atEnd);
    score = run.Score();
  }
  ReplayCheck check;
  check.replayedScore = score;
  if (!score) {
    check.verdict = ReplayVerdict::NotReached;
    check.message =
        "the replay's last run has no score: it did not end, or ended short of a summit";
    return check;
  }
  // Only equality verifies: a claim of 120 against a replayed 115 or 125 is NotReached, and
  // replayedScore still tells the caller what was earned.
  check.verdict = *score == claim.score ? ReplayVerdict::Verified : ReplayVerdict::NotReached;
  check.message = fmt::format("the replayed run scored {}", *score);
  if (check.verdict == ReplayVerdict::Verified) check.track = EncodeClimbTrack(track);
  return check;
}

}  // namespace handhold

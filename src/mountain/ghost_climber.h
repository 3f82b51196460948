// GhostClimber: the day's best verified climb of the mode, raced beside the player's own: a pale,
// see-through climber that follows that climb's recorded track (ClimbTrack, which the server made
// when it verified the climb) from the start of every run, at the run's own pace (it stops while
// the game is paused), and waits where the track ends: where the best climb finished. It is
// silent: a second climber's grabs and slips would bury the player's own cues (a slip, a spent
// stamina bar), and a race is read with the eyes. The run summary's "ghost" section says whether
// a ghost ran, whose, and where it finished. It has no collider and no body: it changes nothing
// of the run, and GameManager makes it only once the server has sent a track.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "mountain/climb_track.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class GhostClimber : public engine::Component {
 public:
  // How much of the climber shows through: enough to follow, never mistaken for the player.
  static constexpr float kOpacity = 0.45f;

  // The climb to race, from the next run on; whose it is and its score, for the summary.
  void SetTrack(ClimbTrack track, std::string player, int score);
  bool HasTrack() const { return track.has_value(); }
  // A run began: the ghost goes back to its first point.
  void StartRun(double atSeconds = 0);
  // Where it is now (world units), and where its track ends.
  engine::Vec2 Position() const { return position; }
  std::optional<engine::Vec2> FinishPosition() const;
  // Whether the ghost ran in the current run, for the summary.
  bool Ran() const { return ran; }
  // The run summary's "ghost" section (GameManager writes it, ghost or none).
  nlohmann::json Summary() const;

 protected:
  // Draws itself with the climber's own torso and face pictures, see-through.
  void Awake() override;
  void Update() override;

 private:
  static engine::Vec2 ToWorld(const TrackPoint& p) { return {p.x / 100.0f, p.y / 100.0f}; }
  void Place();
  void Show(bool visible);

  std::optional<ClimbTrack> track;
  std::string player;
  int score = 0;
  double seconds = 0;  // scaled seconds since the run started
  bool running = false;
  bool ran = false;
  engine::Vec2 position;
  engine::SpriteRenderer* torso = nullptr;
  engine::SpriteRenderer* face = nullptr;
};

}  // namespace handhold

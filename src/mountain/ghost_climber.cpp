/*
 * Plays a recorded climb back as two tinted sprites, a torso and a face. SetTrack stores the
 * climb, StartRun sets the clock and shows or hides the sprites, and from then on Update advances
 * the clock while Place turns it into a point on the track. A track has to be set before StartRun,
 * or the ghost stays hidden for that run. Reaching the end does not stop playback: Place just
 * keeps returning the last point.
 */
#include "mountain/ghost_climber.h"

#include <algorithm>
#include <cmath>

#include "climber/climber_builder.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {

// The climber's own sizes (climber/climber_builder.cpp), drawn just behind the player's climber.
constexpr engine::Vec2 kTorsoSize{1.6f, 1.32f};
constexpr engine::Vec2 kFaceSize{1.4f, 1.3f};
constexpr int kBehindTheClimber = ClimberLayout::kTorsoOrder - 2;
// A cool pale blue: the colour of the art direction's sky, so it reads as a spirit, not a rival.
constexpr engine::Color kGhostTint{0.78f, 0.9f, 1.0f, GhostClimber::kOpacity};

engine::SpriteRenderer* AddPicture(engine::Engine& engine, engine::SceneObject& object,
                                   std::string_view name, engine::Vec2 size, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::ArtService::Of(engine).Texture(name, size);
  renderer.size = size;
  renderer.color = kGhostTint;
  renderer.sortingOrder = order;
  return &renderer;
}

}  // namespace

void GhostClimber::Awake() {
  engine::Engine& engine = GetEngine();
  torso = AddPicture(engine, GetObject(), "climber/climber_body", kTorsoSize, kBehindTheClimber);
  // The face is a child object, so Place moves both pictures by moving this object alone.
  engine::SceneObject& head = engine.CreateObject("GhostFace", &GetObject());
  head.GetTransform().SetLocalPosition(engine::Vec3(ClimberLayout::kFace));
  face = AddPicture(engine, head, "climber/climber_face", kFaceSize, kBehindTheClimber + 1);
  Show(false);
}

void GhostClimber::SetTrack(ClimbTrack newTrack, std::string newPlayer, int newScore) {
  // An empty track is refused and the earlier one kept, so front() and back() have a point to
  // return wherever a track is set.
  if (newTrack.points.empty()) return;
  track = std::move(newTrack);
  player = std::move(newPlayer);
  score = newScore;
}

void GhostClimber::StartRun(double atSeconds) {
  seconds = atSeconds;
  running = track.has_value();
  ran = running;
  Show(running);
  // Placed at once, so the sprites do not appear where the previous run left them until the next
  // Update.
  if (running) Place();
}

std::optional<engine::Vec2> GhostClimber::FinishPosition() const {
  if (!track) return std::nullopt;
  return ToWorld(track->points.back());
}

void GhostClimber::Update() {
  if (!running) return;
  seconds += GetEngine().GetTime().DeltaTime();
  Place();
}

// Between the two samples around the run's time, so the ghost moves as smoothly as the climber.
void GhostClimber::Place() {
  const auto& points = track->points;
  const double samples = seconds * 60.0 / track->tickStep;
  // Samples are tickStep ticks apart at 60 ticks a second: with a step of 6, 1.25 s gives 12.5, so
  // index 12 and t 0.5, halfway to point 13. The clamp keeps a negative time from being converted
  // to an unsigned index.
  const auto index = static_cast<size_t>(std::max(0.0, std::floor(samples)));
  if (index + 1 >= points.size()) {
    position = ToWorld(points.back());
  } else {
    const float t = static_cast<float>(samples - static_cast<double>(index));
    const engine::Vec2 a = ToWorld(points[index]);
    const engine::Vec2 b = ToWorld(points[index + 1]);
    position = a + (b - a) * t;
  }
  engine::Transform& transform = GetObject().GetTransform();
  transform.SetPosition({position.x, position.y, transform.Position().z});
}

void GhostClimber::Show(bool visible) {
  for (engine::SpriteRenderer* renderer : {torso, face}) {
    if (renderer != nullptr) renderer->SetEnabled(visible);
  }
}

nlohmann::json GhostClimber::Summary() const {
  nlohmann::json out = {{"ran", ran}, {"fetched", track.has_value()}};
  if (!track) return out;
  const engine::Vec2 start = ToWorld(track->points.front());
  const engine::Vec2 end = ToWorld(track->points.back());
  out["player"] = player;
  out["score"] = score;
  out["finishedAtMetres"] = end.y - start.y;
  // Points mark the ends of intervals, hence one fewer: 61 points at a step of 6 last 360 ticks,
  // or 6 s.
  out["finishedAfterSeconds"] =
      static_cast<double>((track->points.size() - 1) * static_cast<size_t>(track->tickStep)) / 60;
  out["position"] = {position.x, position.y};
  out["climbedMetres"] = position.y - start.y;
  return out;
}

}  // namespace handhold

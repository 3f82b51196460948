#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input_script_player.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {}

Input::~Input() = default;

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Input::HandleSdlEvent(const SDL_Event& event) {
  translator_.Translate(event, screenWidth_, screenHeight_, queue_);
}

void Input::PlayScript(InputScript script) {
  player_ = std::make_unique<InputScriptPlayer>(std::move(script));
}

void Input::FailScript(std::string message) {
  // The first failure is the one that explains the run.
  if (!scriptFailure_) scriptFailure_ = std::move(message);
}

bool Input::ScriptFinished() const {
  return (!player_ || player_->Finished()) && nextReplayEvent_ >= replay_.size();
}

void Input::PlayReplay(std::vector<ReplayEvent> events) {
  replay_ = std::move(events);
  nextReplayEvent_ = 0;
}

void Input::StartSceneRecording(std::string scene) {
  ReplaySceneStart start;
  start.scene = std::move(scene);
  start.tick = engine_.GetTime().TickCount();
  start.firstEvent = recorder_.Events().size();
  start.stepPhase = engine_.GetTime().StepPhaseAtTickStart();
  start.area = Area();
  for (const Touch& t : touches_) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) continue;
    start.held.push_back(
        {0, InputEvent::Kind::TouchDown, t.fingerId, start.area.ToUnits(t.position), Key::Space});
  }
  for (int k = 0; k < kKeyCount; ++k) {
    if (held_[static_cast<size_t>(k)]) {
      start.held.push_back({0, InputEvent::Kind::KeyDown, 0, {}, static_cast<Key>(k)});
    }
  }
  recorder_.StartScene(std::move(start));
}

Touch* Input::FindTouch(int finger) {
  for (Touch& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

void Input::BeginTick() {
  dueUiActions_.clear();
  if (player_) {
    player_->Feed(engine_.GetTime().TickCount(), queue_);
    player_->FeedUiActions(engine_.GetTime().TickCount(), dueUiActions_);
  }
  const uint64_t tick = engine_.GetTime().TickCount();
  const PlayArea area = Area();
  while (nextReplayEvent_ < replay_.size() && replay_[nextReplayEvent_].tick <= tick) {
    const ReplayEvent& r = replay_[nextReplayEvent_++];
    queue_.push_back({r.kind, r.finger, area.ToPixels(r.point), r.key});
  }

  // Lifted fingers were seen last tick; the rest stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  pressed_.fill(false);
  released_.fill(false);

  std::vector<InputEvent> later;
  std::vector<int> changedFingers;
  std::vector<int> blockedFingers;
  std::array<bool, kKeyCount> changedKeys{};
  std::array<bool, kKeyCount> blockedKeys{};
  for (InputEvent& e : queue_) {
    // A replay numbers 32 fingers, which no control of the game comes near.
    if (e.IsTouch() && (e.finger < 0 || e.finger >= kReplayFingers)) continue;
    // Touches are snapped to the play-area grid as they are taken, so what the run saw is exactly
    // what its replay gives back, on a screen of any size.
    const PlayAreaPoint point = area.ToUnits(e.position);
    if (e.IsTouch()) e.position = area.ToPixels(point);
    // Once one event of a finger or key waits for the next tick, all its later ones wait too.
    bool blocked =
        e.IsTouch() ? std::ranges::count(blockedFingers, e.finger) > 0 : blockedKeys[Index(e.key)];
    if (!blocked && Apply(e, changedFingers, changedKeys)) {
      recorder_.Record(tick, e, point);
    } else {
      later.push_back(e);
      if (e.IsTouch()) {
        blockedFingers.push_back(e.finger);
      } else {
        blockedKeys[Index(e.key)] = true;
      }
    }
  }
  queue_ = std::move(later);
}

bool Input::Apply(const InputEvent& e, std::vector<int>& changedFingers,
                  std::array<bool, kKeyCount>& changedKeys) {
  using Kind = InputEvent::Kind;
  if (!e.IsTouch()) {
    size_t k = Index(e.key);
    bool down = e.kind == Kind::KeyDown;
    if (held_[k] == down) return true;  // a repeat or a stray release: nothing changes
    if (changedKeys[k]) return false;
    changedKeys[k] = true;
    held_[k] = down;
    (down ? pressed_ : released_)[k] = true;
    return true;
  }
  bool changed = std::ranges::count(changedFingers, e.finger) > 0;
  Touch* t = FindTouch(e.finger);
  switch (e.kind) {
    case Kind::TouchDown:
      if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled) return true;
      if (changed || t) return false;
      touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
      changedFingers.push_back(e.finger);
      return true;
    case Kind::TouchMove:
      if (!t) return true;  // a finger we never saw land
      if (changed) return false;
      t->deltaPosition += e.position - t->position;
      if (e.position != t->position) t->phase = TouchPhase::Moved;
      t->position = e.position;
      return true;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (!t) return true;
      if (changed) return false;
      if (e.kind == Kind::TouchUp) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
      } else {
        t->phase = TouchPhase::Cancelled;
      }
      changedFingers.push_back(e.finger);
      return true;
    default:
      return true;
  }
}

}  // namespace engine

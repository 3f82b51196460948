// Input: what the fingers and keys do this tick. Platform events and script events are queued as
// they arrive and taken at the start of each tick, so a replayed script gives the same ticks. In
// one tick a finger or a key changes phase at most once (a landing and a lift queued together are
// seen on two ticks), so no press is ever lost.
//
// On desktop the left mouse button acts as finger 0, and the right button as finger 1 at the
// position mirrored about the screen's vertical centre line, so both hands, and two-finger swipes
// (both buttons dragged), can be tried with a mouse.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/input_event.h"
#include "engine/input/input_script.h"
#include "engine/input/key.h"
#include "engine/input/play_area.h"
#include "engine/input/replay.h"
#include "engine/input/replay_recorder.h"
#include "engine/input/sdl_event_translator.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

class Engine;
class InputScriptPlayer;

class Input : public EngineSystem {
 public:
  explicit Input(Engine& engine);
  ~Input() override;

  // ---- this tick
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order their fingers landed.
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& Touches() const { return touches_; }
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
  bool GetKeyUp(Key key) const { return released_[Index(key)]; }

  // ---- feeding
  void Queue(const InputEvent& event) { queue_.push_back(event); }
  // Translates an SDL event (fingers, mouse, keys) into queued events.
  void HandleSdlEvent(const SDL_Event& event);
  // Feeds a script's events at their ticks, from the next tick on.
  void PlayScript(InputScript script);
  bool ScriptFinished() const;
  // Feeds a replay's events at their ticks, each touch mapped to this screen's pixels.
  void PlayReplay(std::vector<ReplayEvent> events);
  // Every event taken, in play-area units: the run's replay.
  ReplayRecorder& Recorder() { return recorder_; }
  const ReplayRecorder& Recorder() const { return recorder_; }
  // A scene began loading in this tick: the recorder notes where, so its replay can be cut out.
  void StartSceneRecording(std::string scene);
  // The script's interface presses due this tick, for the UI toolkit to find and press.
  const std::vector<TimedUiAction>& DueUiActions() const { return dueUiActions_; }
  // A script line that cannot be played (a label no control carries): the run stops with it.
  void FailScript(std::string message);
  const std::optional<std::string>& ScriptFailure() const { return scriptFailure_; }

  // The screen's size in pixels, for SDL's normalised finger positions and the mouse's y flip.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  PlayArea Area() const { return {screenWidth_, screenHeight_}; }

  void BeginTick() override;

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  // Applies one event unless its finger or key already changed phase this tick.
  bool Apply(const InputEvent& event, std::vector<int>& changedFingers,
             std::array<bool, kKeyCount>& changedKeys);
  Touch* FindTouch(int finger);

  Engine& engine_;
  std::vector<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> pressed_{};
  std::array<bool, kKeyCount> released_{};
  std::unique_ptr<InputScriptPlayer> player_;
  std::vector<TimedUiAction> dueUiActions_;
  std::vector<ReplayEvent> replay_;
  size_t nextReplayEvent_ = 0;
  ReplayRecorder recorder_;
  std::optional<std::string> scriptFailure_;
  SdlEventTranslator translator_;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
};

}  // namespace engine

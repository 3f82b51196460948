// Replay: a run's input, compact and versioned, so the run can be played again tick for tick (to
// watch it, race it as a ghost or check its score). The header says what the run was: the format,
// the simulation that recorded it, the launch (scene, mode, start instant), the run's date, seed
// and mountain height, the screen's play-area mapping and the run's length in ticks. The body is
// every input event in the tick it was taken, touches in play-area units.
//
// Bytes: "HHRP", then unsigned LEB128 varints and length-prefixed strings for the header, then
// one zstd frame of the events: their count, then each tick as a step from the one before and a
// finger's position as a zigzag step from its last one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/play_area.h"

namespace engine {

// Version 2 added the step phase; version 1 replays (phase 0) are still read.
inline constexpr uint32_t kReplayFormatVersion = 2;
// Bounds a reader keeps, so a hostile replay cannot make anyone simulate forever: one hour of
// ticks and 1 MiB of bytes, far above any real climb.
inline constexpr uint64_t kReplayMaxTicks = 60ull * 60 * 60;
inline constexpr size_t kReplayMaxBytes = 1u << 20;
// Fingers 0 to 9 are a script's and the player's, 20 and above the interface presser's.
inline constexpr int kReplayFingers = 32;
// The events are stored compressed; unpacked they may take no more than this.
inline constexpr size_t kReplayMaxEventBytes = 8u << 20;

struct ReplayHeader {
  uint32_t formatVersion = kReplayFormatVersion;
  std::string simulationId;
  std::string scene;              // the launch scene, empty for the usual start
  std::string launchMode;         // the launch mode, empty when the menus chose
  int64_t startMilliseconds = 0;  // the instant the run's clock started (Unix milliseconds)
  std::string mode;               // the mode of the last run started ("Infinite", ...)
  std::string runDate;            // that run's date, ISO 8601
  float seed = 0;                 // that run's base seed
  float mountainHeight = 0;       // that run's summit height (infinite in the endless climb)
  int screenWidth = 1080;         // the play-area mapping at the start
  int screenHeight = 1920;
  bool developerAids = false;  // started with --dev, whose keys change the run
  uint64_t ticks = 0;          // the ticks the run lasted
  // The physics clock's phase when the first tick began (Time::StepPhaseAtTickStart): 0 for a
  // replay from launch, the phase of the scene's first tick for one cut from a scene.
  int64_t stepPhase = 0;
  bool operator==(const ReplayHeader&) const = default;
};

struct ReplayEvent {
  uint64_t tick = 0;
  InputEvent::Kind kind = InputEvent::Kind::TouchDown;
  int finger = 0;
  PlayAreaPoint point;
  Key key = Key::Space;
  bool operator==(const ReplayEvent&) const = default;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayEvent> events;  // in tick order
  bool operator==(const Replay&) const = default;
};

enum class ReplayError { None, Malformed, Oversized, UnsupportedVersion, TooLong };
const char* ReplayErrorName(ReplayError error);

struct ReplayDecode {
  std::optional<Replay> replay;
  ReplayError error = ReplayError::None;
  std::string message;  // what was wrong, for logs
};

std::string EncodeReplay(const Replay& replay);
ReplayDecode DecodeReplay(std::string_view bytes);

bool SaveReplay(const Replay& replay, const std::string& path, std::string* error);
ReplayDecode LoadReplay(const std::string& path);

}  // namespace engine

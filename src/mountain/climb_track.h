// ClimbTrack: where the climber was during one run, a sample every kTrackTickStep ticks from the
// run's start, in centimetres: what the day's ghost follows. Bytes: "HHTK", a version, the step in
// ticks and the count as varints, then each sample as zigzag varint steps from the one before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handhold {

inline constexpr int kTrackTickStep = 4;
// An hour of samples, far above any climb a replay may hold.
inline constexpr size_t kTrackMaxSamples = 60 * 60 * 60 / kTrackTickStep;

struct TrackPoint {
  int32_t x = 0;  // centimetres
  int32_t y = 0;
  bool operator==(const TrackPoint&) const = default;
};

struct ClimbTrack {
  int tickStep = kTrackTickStep;
  std::vector<TrackPoint> points;
  bool operator==(const ClimbTrack&) const = default;
};

std::string EncodeClimbTrack(const ClimbTrack& track);
// Empty for bytes that are not a track (or one over its bounds).
std::optional<ClimbTrack> DecodeClimbTrack(std::string_view bytes);

}  // namespace handhold

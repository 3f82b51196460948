/*
 * Packs a track into a compact byte string and reads it back: magic, version, tick step, point
 * count, then each point as its difference from the one before. Both directions must keep the same
 * field order. The decoder returns nothing at all, rather than part of a track, when a check
 * fails.
 */
#include "mountain/climb_track.h"

#include <utility>

#include "engine/core/varint.h"

namespace handhold {

namespace {

constexpr std::string_view kMagic = "HHTK";
constexpr uint64_t kVersion = 1;

using Reader = engine::VarintReader;

}  // namespace

std::string EncodeClimbTrack(const ClimbTrack& track) {
  engine::VarintWriter w;
  w.out.append(kMagic);
  w.Varint(kVersion);
  w.Varint(static_cast<uint64_t>(track.tickStep));
  w.Varint(track.points.size());
  TrackPoint last;
  for (const TrackPoint& p : track.points) {
    // Widened to 64 bits so the subtraction cannot overflow; x going from 100 to 103 is written as
    // 3.
    w.Signed(static_cast<int64_t>(p.x) - last.x);
    w.Signed(static_cast<int64_t>(p.y) - last.y);
    last = p;
  }
  return std::move(w.out);
}

std::optional<ClimbTrack> DecodeClimbTrack(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  Reader r(bytes.substr(kMagic.size()));
  uint64_t version = 0;
  uint64_t step = 0;
  uint64_t count = 0;
  // Each point takes at least two bytes, so a count above the input's length cannot be true;
  // refusing it here keeps reserve from a huge allocation.
  if (!r.Varint(version) || version != kVersion || !r.Varint(step) || step == 0 || step > 600 ||
      !r.Varint(count) || count > kTrackMaxSamples || count > bytes.size()) {
    return std::nullopt;
  }
  ClimbTrack track;
  track.tickStep = static_cast<int>(step);
  track.points.reserve(count);
  constexpr int64_t kFar = int64_t{1} << 30;  // ten thousand kilometres
  int64_t x = 0;
  int64_t y = 0;
  for (uint64_t i = 0; i < count; ++i) {
    int64_t dx = 0;
    int64_t dy = 0;
    // The longest legal step, from one limit to the other, is 2 * kFar; checking it before adding
    // keeps the sums from overflowing.
    if (!r.Signed(dx) || !r.Signed(dy) || dx < -2 * kFar || dx > 2 * kFar || dy < -2 * kFar ||
        dy > 2 * kFar) {
      return std::nullopt;
    }
    x += dx;
    y += dy;
    if (x < -kFar || x > kFar || y < -kFar || y > kFar) return std::nullopt;
    track.points.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
  }
  if (!r.Done()) return std::nullopt;
  return track;
}

}  // namespace handhold

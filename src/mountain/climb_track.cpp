#include "mountain/climb_track.h"

namespace handhold {

namespace {

constexpr std::string_view kMagic = "HHTK";
constexpr uint64_t kVersion = 1;

void Varint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

void Signed(std::string& out, int64_t v) {
  Varint(out, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool Varint(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (pos_ >= in_.size()) return false;
      const auto b = static_cast<uint8_t>(in_[pos_++]);
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool Signed(int64_t& v) {
    uint64_t u = 0;
    if (!Varint(u)) return false;
    v = static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
    return true;
  }
  bool Done() const { return pos_ == in_.size(); }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace

std::string EncodeClimbTrack(const ClimbTrack& track) {
  std::string out(kMagic);
  Varint(out, kVersion);
  Varint(out, static_cast<uint64_t>(track.tickStep));
  Varint(out, track.points.size());
  TrackPoint last;
  for (const TrackPoint& p : track.points) {
    Signed(out, static_cast<int64_t>(p.x) - last.x);
    Signed(out, static_cast<int64_t>(p.y) - last.y);
    last = p;
  }
  return out;
}

std::optional<ClimbTrack> DecodeClimbTrack(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  Reader r(bytes.substr(kMagic.size()));
  uint64_t version = 0;
  uint64_t step = 0;
  uint64_t count = 0;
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

/*
 * Packs a replay into bytes and unpacks it again, with saving and loading of files on top. Encoder
 * and decoder must walk the same fields in the same order, since nothing in the bytes names them.
 * Both keep a running tick and a last position per finger, so the stored steps add back up to the
 * original events. The decoder stops at the first failure and returns an error and a message but
 * no replay.
 */
#include "engine/input/replay.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include <zstd.h>

#include "engine/core/varint.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "HHRP";
constexpr int kFingers = kReplayFingers;

using Writer = VarintWriter;
using Reader = VarintReader;

// Each event's kind and finger in one number: the kind times 32 plus the finger (0 for keys).
uint64_t KindAndFinger(const ReplayEvent& e) {
  // Finger 3 of the kind numbered 1 gives 1 * 32 + 3 = 35, and DecodeReplay gets them back as 35 /
  // 32 and 35 % 32. A finger of 32 or more would spill into the kind.
  return static_cast<uint64_t>(static_cast<int>(e.kind) * kFingers + e.finger);
}

// Leans on the order of InputEvent::Kind: the touch kinds come first, ending with TouchCancel.
bool IsTouch(InputEvent::Kind kind) {
  return kind <= InputEvent::Kind::TouchCancel;
}
// TouchCancel sorts after TouchUp and has no position in the bytes, so both sides skip it.
bool HasPoint(InputEvent::Kind kind) {
  return kind <= InputEvent::Kind::TouchUp;
}

ReplayDecode Fail(ReplayError error, std::string message) {
  return {std::nullopt, error, std::move(message)};
}

}  // namespace

const char* ReplayErrorName(ReplayError error) {
  switch (error) {
    case ReplayError::None:
      return "none";
    case ReplayError::Malformed:
      return "malformed";
    case ReplayError::Oversized:
      return "oversized";
    case ReplayError::UnsupportedVersion:
      return "unsupported version";
    case ReplayError::TooLong:
      return "too long";
  }
  return "unknown";
}

std::string EncodeReplay(const Replay& replay) {
  Writer w;
  w.out.append(kMagic);
  const ReplayHeader& h = replay.header;
  w.Varint(h.formatVersion);
  w.String(h.simulationId);
  w.String(h.scene);
  w.String(h.launchMode);
  w.Signed(h.startMilliseconds);
  w.String(h.mode);
  w.String(h.runDate);
  w.Float(h.seed);
  w.Float(h.mountainHeight);
  w.Varint(static_cast<uint64_t>(h.screenWidth));
  w.Varint(static_cast<uint64_t>(h.screenHeight));
  w.Varint(h.developerAids ? 1 : 0);
  w.Varint(h.ticks);
  w.Varint(static_cast<uint64_t>(h.stepPhase));
  Writer body;
  body.Varint(replay.events.size());
  uint64_t tick = 0;
  std::array<PlayAreaPoint, kFingers> last{};
  for (const ReplayEvent& e : replay.events) {
    // Events must be in tick order, or this unsigned difference wraps. Ticks 5, 5 and 9 are stored
    // as 5, 0 and 4.
    body.Varint(e.tick - tick);
    tick = e.tick;
    body.Varint(KindAndFinger(e));
    if (!IsTouch(e.kind)) {
      body.Varint(static_cast<uint64_t>(e.key));
    } else if (HasPoint(e.kind)) {
      // Starts at (0, 0), so a finger's first event stores its full position: x 540 and then 543
      // go out as 540 and 3. Lifting the finger does not reset it, and the decoder follows the
      // same rule.
      PlayAreaPoint& from = last[static_cast<size_t>(e.finger)];
      body.Signed(static_cast<int64_t>(e.point.x) - from.x);
      body.Signed(static_cast<int64_t>(e.point.y) - from.y);
      from = e.point;
    }
  }
  // Touches move in runs of like steps, which a general compressor folds to a few bytes.
  std::string packed(ZSTD_compressBound(body.out.size()), '\0');
  // One-shot compression records the unpacked size in the frame, which DecodeReplay needs before
  // it can allocate. The result is a length or an error code, so it is tested before it is used as
  // a size.
  const size_t n =
      ZSTD_compress(packed.data(), packed.size(), body.out.data(), body.out.size(), 19);
  packed.resize(ZSTD_isError(n) ? 0 : n);
  w.out += packed;
  return std::move(w.out);
}

ReplayDecode DecodeReplay(std::string_view bytes) {
  if (bytes.size() > kReplayMaxBytes) {
    return Fail(ReplayError::Oversized, "the replay is larger than 1 MiB");
  }
  if (!bytes.starts_with(kMagic)) return Fail(ReplayError::Malformed, "not a replay");
  Reader r(bytes.substr(kMagic.size()));
  Replay replay;
  ReplayHeader& h = replay.header;
  uint64_t version = 0;
  if (!r.Varint(version)) return Fail(ReplayError::Malformed, "no format version");
  if (version != kReplayFormatVersion && version != 1) {
    return Fail(ReplayError::UnsupportedVersion, "format version " + std::to_string(version));
  }
  h.formatVersion = static_cast<uint32_t>(version);
  constexpr size_t kMaxText = 64;
  uint64_t width = 0;
  uint64_t height = 0;
  uint64_t count = 0;
  uint64_t aids = 0;
  // Read in the order EncodeReplay writes; || stops at the first field that fails. The limit on
  // h.ticks is checked further down, where it has its own error.
  if (!r.String(h.simulationId, kMaxText) || !r.String(h.scene, kMaxText) ||
      !r.String(h.launchMode, kMaxText) || !r.Signed(h.startMilliseconds) ||
      !r.String(h.mode, kMaxText) || !r.String(h.runDate, kMaxText) || !r.Float(h.seed) ||
      !r.Float(h.mountainHeight) || !r.Varint(width) || !r.Varint(height) || !r.Varint(aids) ||
      aids > 1 || !r.Varint(h.ticks)) {
    return Fail(ReplayError::Malformed, "the header is cut short or out of range");
  }
  uint64_t phase = 0;
  // Less than one physics step of 60,000 units.
  if (version >= 2 && (!r.Varint(phase) || phase >= 60'000)) {
    return Fail(ReplayError::Malformed, "the step phase is cut short or out of range");
  }
  h.stepPhase = static_cast<int64_t>(phase);
  // A zero side would divide by zero in PlayArea::ToUnits, and the upper limit lets the casts to
  // int below keep the value.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    return Fail(ReplayError::Malformed, "the screen size is out of range");
  }
  const std::string_view packed = r.Rest();
  // The size the frame claims is checked before the buffer is made, so a small input cannot ask
  // for more than 8 MiB.
  const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
  if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) {
    return Fail(ReplayError::Malformed, "the events are not a compressed frame");
  }
  if (size > kReplayMaxEventBytes) {
    return Fail(ReplayError::Oversized, "the events unpack to more than 8 MiB");
  }
  std::string unpacked(size, '\0');
  const size_t got =
      ZSTD_decompress(unpacked.data(), unpacked.size(), packed.data(), packed.size());
  if (ZSTD_isError(got) || got != size) {
    return Fail(ReplayError::Malformed, "the events' frame is damaged");
  }
  Reader events(unpacked);
  if (!events.Varint(count)) return Fail(ReplayError::Malformed, "no event count");
  h.developerAids = aids == 1;
  h.screenWidth = static_cast<int>(width);
  h.screenHeight = static_cast<int>(height);
  if (h.ticks > kReplayMaxTicks) return Fail(ReplayError::TooLong, "the run is over an hour long");
  // Every event takes at least two bytes, which bounds the count before anything is reserved.
  if (count > unpacked.size() / 2) return Fail(ReplayError::Malformed, "more events than bytes");
  replay.events.reserve(count);
  uint64_t tick = 0;
  std::array<PlayAreaPoint, kFingers> last{};
  constexpr int64_t kMaxUnits = int64_t{1} << 24;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t step = 0;
    uint64_t kindByte = 0;
    // With tick at most 216,000 and step held to the same limit, the sum below cannot overflow. A
    // kind byte of up to 255 gives a kind of 0 to 7, which is narrowed further before the enum
    // cast.
    if (!events.Varint(step) || step > kReplayMaxTicks || !events.Varint(kindByte) ||
        kindByte > 0xff) {
      return Fail(ReplayError::Malformed, "event " + std::to_string(i) + " is cut short");
    }
    ReplayEvent e;
    tick += step;
    if (tick > h.ticks) return Fail(ReplayError::Malformed, "an event after the run's end");
    e.tick = tick;
    const int kind = static_cast<int>(kindByte / kFingers);
    e.finger = static_cast<int>(kindByte % kFingers);
    if (kind > static_cast<int>(InputEvent::Kind::KeyUp) || e.finger >= kFingers) {
      return Fail(ReplayError::Malformed, "event " + std::to_string(i) + " has an unknown kind");
    }
    e.kind = static_cast<InputEvent::Kind>(kind);
    if (!IsTouch(e.kind)) {
      uint64_t key = 0;
      // A key event must have finger 0, as the encoder's format says, and Key::Count itself is
      // refused as a key.
      if (!events.Varint(key) || key >= static_cast<uint64_t>(kKeyCount) || e.finger != 0) {
        return Fail(ReplayError::Malformed, "event " + std::to_string(i) + " has an unknown key");
      }
      e.key = static_cast<Key>(key);
    } else if (HasPoint(e.kind)) {
      int64_t dx = 0;
      int64_t dy = 0;
      PlayAreaPoint& from = last[static_cast<size_t>(e.finger)];
      if (!events.Signed(dx) || !events.Signed(dy)) {
        return Fail(ReplayError::Malformed, "event " + std::to_string(i) + " is cut short");
      }
      const int64_t x = from.x + dx;
      const int64_t y = from.y + dy;
      if (x < -kMaxUnits || x > kMaxUnits || y < -kMaxUnits || y > kMaxUnits) {
        return Fail(ReplayError::Malformed, "event " + std::to_string(i) + " is off the screen");
      }
      e.point = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
      from = e.point;
    }
    replay.events.push_back(e);
  }
  if (!events.Done()) return Fail(ReplayError::Malformed, "bytes after the last event");
  return {std::move(replay), ReplayError::None, {}};
}

bool SaveReplay(const Replay& replay, const std::string& path, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = EncodeReplay(replay);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the stream's state
  // tested next.
  out.close();
  if (!out) {
    if (error != nullptr) *error = "cannot write " + path;
    return false;
  }
  return true;
}

ReplayDecode LoadReplay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(ReplayError::Malformed, "cannot read " + path);
  std::string bytes;
  // One byte past the bound is enough to know the file is too large.
  bytes.resize(kReplayMaxBytes + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets the stream's fail bit, which is normal here; gcount gives
  // the real length. If all 1,048,577 bytes were filled, DecodeReplay reports Oversized.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return DecodeReplay(bytes);
}

}  // namespace engine

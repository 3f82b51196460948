// VarintWriter / VarintReader: the compact integer encoding our binary files share (replays, climb
// tracks): LEB128 varints, zigzag for signed values, length-prefixed strings and floats by their
// bits. The reader never reads past its input and says false on anything truncated or too long.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class VarintWriter {
 public:
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      out.push_back(static_cast<char>((v & 0x7f) | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<char>(v));
  }
  void Signed(int64_t v) {
    Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
  }
  void String(std::string_view s) {
    Varint(s.size());
    out.append(s);
  }
  void Float(float f) { Varint(std::bit_cast<uint32_t>(f)); }

  std::string out;
};

class VarintReader {
 public:
  explicit VarintReader(std::string_view bytes) : in_(bytes) {}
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
  bool String(std::string& s, size_t maxLength) {
    uint64_t n = 0;
    if (!Varint(n) || n > maxLength || n > in_.size() - pos_) return false;
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  bool Float(float& f) {
    uint64_t v = 0;
    if (!Varint(v) || v > UINT32_MAX) return false;
    f = std::bit_cast<float>(static_cast<uint32_t>(v));
    return true;
  }
  bool Done() const { return pos_ == in_.size(); }
  std::string_view Rest() const { return in_.substr(pos_); }

 private:
  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace engine

// StateHasher: a 64-bit FNV-1a hash over the simulation's state. Floats are hashed by their bits,
// so two runs hash the same only when they agree exactly.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

class StateHasher {
 public:
  void Bytes(const void* data, size_t size) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  void Float(float v) { Bytes(&v, sizeof v); }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  void Bool(bool v) { Int(v ? 1 : 0); }
  void String(std::string_view s) {
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine

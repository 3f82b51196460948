// NrbfReader: reads one MS-NRBF object graph from bytes that may come from anywhere (a save file
// on disk can be truncated, corrupted or hand-made). Every count and length is checked against
// the bytes that are left before anything is allocated, nesting is bounded, and any record this
// game's streams never hold is refused with a reason rather than guessed at.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/nrbf_graph.h"

namespace handhold {

class NrbfReader {
 public:
  // Deepest chain of objects written inline inside one another.
  static constexpr int kMaxNesting = 32;

  // The graph, or nothing with the reason in error when the bytes are not a stream we can read.
  static std::optional<NrbfGraph> Read(std::span<const uint8_t> bytes,
                                       std::string* error = nullptr);
};

}  // namespace handhold

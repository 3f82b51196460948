// What one frame's drawing cost in commands and SDL calls, for benchmarks and tools.
#pragma once

#include <cstddef>

namespace engine {

struct RenderStats {
  size_t commands = 0;  // quads and rectangles drawn
  size_t batches = 0;   // SDL draw calls they took
};

}  // namespace engine

// Systems shut down newest first; one that looks for another while going must never get a freed
// object.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Newer : EngineSystem {
  explicit Newer(Engine&) {}
};

struct Older : EngineSystem {
  explicit Older(Engine& e) : engine(e) {}
  ~Older() override { sawNewerAtShutdown = engine.FindSystem<Newer>() != nullptr; }
  Engine& engine;
  static inline bool sawNewerAtShutdown = true;
};

TEST(EngineShutdown, AnOlderSystemNoLongerFindsANewerOneThatIsGone) {
  {
    Engine engine;
    engine.System<Older>();
    engine.System<Newer>();
  }
  EXPECT_FALSE(Older::sawNewerAtShutdown);
}

}  // namespace
}  // namespace engine

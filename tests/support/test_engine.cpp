#include "support/test_engine.h"

#include "engine/services/platform_services.h"

#include <cmath>
#include <cstdlib>

namespace engine::test {

TestEngine::TestEngine() {
  // Anything that opens SDL under test must use the dummy drivers.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  log_ = std::make_unique<LogCapture>();
  engine_ = std::make_unique<Engine>();
  // Tests drive the climber with the debug keys; the tests of the --dev gate switch it off.
  engine_->System<PlatformServices>().developerAids = true;
}

TestEngine::~TestEngine() {
  // The engine's shutdown hooks may log; capture stays up until it is gone.
  engine_.reset();
  log_.reset();
}

void TestEngine::Step(int ticks) {
  for (int i = 0; i < ticks; ++i) engine_->Tick();
}

void TestEngine::StepSeconds(double seconds) {
  Step(static_cast<int>(std::llround(seconds * 60.0)));
}

}  // namespace engine::test

// A manager and a float to animate, with helpers to run ticks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/tween_manager.h"

namespace engine {

class TweenTest : public ::testing::Test {
 protected:
  std::shared_ptr<ValueTween<float>> ToValue(float end, float duration) {
    return tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                            duration);
  }
  // Game time and real time advance together, as in a tick at time scale 1.
  void Run(float seconds, float step = 1.0f / 64) {
    for (float t = 0; t < seconds - step / 2; t += step) tweens.Update(step, step);
  }

  TweenManager tweens;
  float value = 0;
};

}  // namespace engine

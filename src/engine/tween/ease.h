// Ease: the shape of a tween's progress over its duration. Evaluate maps elapsed fraction t in
// 0..1 to eased progress, 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
// Out-quadratic is the default for every tween (TweenManager::DefaultEase).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for elapsed fraction t (clamped to 0..1).
float Evaluate(Ease ease, float t);
// The member's name ("OutQuad"), for logs.
const char* EaseName(Ease ease);

}  // namespace engine

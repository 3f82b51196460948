// Tweens of a transform's position, scale and rotation, made by the engine's TweenSystem and
// linked to the transform's object, so they die with it. Each starts from the transform's value
// when it first plays and uses the default ease.
#pragma once

#include <memory>

#include "engine/core/transform.h"
#include "engine/core/vec3.h"
#include "engine/tween/value_tween.h"

namespace engine {

// World position.
std::shared_ptr<ValueTween<Vec3>> TweenPosition(Transform& transform, Vec3 end, float duration);
std::shared_ptr<ValueTween<Vec3>> TweenLocalPosition(Transform& transform, Vec3 end,
                                                     float duration);
std::shared_ptr<ValueTween<Vec3>> TweenLocalScale(Transform& transform, Vec3 end, float duration);
// The same scale on every axis.
std::shared_ptr<ValueTween<Vec3>> TweenLocalScale(Transform& transform, float end, float duration);
// Local rotation in degrees, counter-clockwise; 360 turns it once round.
std::shared_ptr<ValueTween<float>> TweenLocalRotation(Transform& transform, float endDegrees,
                                                      float duration);
// World rotation in degrees.
std::shared_ptr<ValueTween<float>> TweenRotation(Transform& transform, float endDegrees,
                                                 float duration);

}  // namespace engine

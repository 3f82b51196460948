/*
 * Builds tweens that read one value of a transform through a getter lambda and write it through
 * the matching setter. Each call finds the TweenSystem by way of the transform's object and hands
 * it that object, both lambdas, the end value and the duration.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {

// Goes from transform to object to engine, so callers need not pass a system.
TweenSystem& SystemOf(Transform& transform) {
  return TweenSystem::Of(transform.GetObject().GetEngine());
}

}  // namespace

// The setters hold the transform by reference: safe, because a linked tween never runs once its
// object is asked to be destroyed and is killed before the object is freed.

std::shared_ptr<ValueTween<Vec3>> TweenPosition(Transform& transform, Vec3 end, float duration) {
  return SystemOf(transform).To<Vec3>(
      transform.GetObject(), [&transform] { return transform.Position(); },
      [&transform](const Vec3& v) { transform.SetPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vec3>> TweenLocalPosition(Transform& transform, Vec3 end,
                                                     float duration) {
  // Getter and setter must use the same space, or the start value would not match what is written.
  return SystemOf(transform).To<Vec3>(
      transform.GetObject(), [&transform] { return transform.LocalPosition(); },
      [&transform](const Vec3& v) { transform.SetLocalPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vec3>> TweenLocalScale(Transform& transform, Vec3 end, float duration) {
  return SystemOf(transform).To<Vec3>(
      transform.GetObject(), [&transform] { return transform.LocalScale(); },
      [&transform](const Vec3& v) { transform.SetLocalScale(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vec3>> TweenLocalScale(Transform& transform, float end, float duration) {
  // One number fills all three axes, z included: 1.5 becomes {1.5, 1.5, 1.5}.
  return TweenLocalScale(transform, Vec3{end, end, end}, duration);
}

std::shared_ptr<ValueTween<float>> TweenLocalRotation(Transform& transform, float endDegrees,
                                                      float duration) {
  // The end angle is passed on as given, with no wrapping here: 370 is not turned into 10.
  return SystemOf(transform).To<float>(
      transform.GetObject(), [&transform] { return transform.LocalRotation(); },
      [&transform](const float& v) { transform.SetLocalRotation(v); }, endDegrees, duration);
}

std::shared_ptr<ValueTween<float>> TweenRotation(Transform& transform, float endDegrees,
                                                 float duration) {
  return SystemOf(transform).To<float>(
      transform.GetObject(), [&transform] { return transform.Rotation(); },
      [&transform](const float& v) { transform.SetRotation(v); }, endDegrees, duration);
}

}  // namespace engine

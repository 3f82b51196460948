/*
 * Builds one endless tween sequence in Awake from the element's resting position and its bounce
 * settings. Those settings are read only there, so later changes to them do not alter the motion.
 */
#include "ui/bouncing_ui_element.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"

namespace handhold {

void BouncingUIElement::Awake() {
  const float length = std::hypot(bounceDirection.x, bounceDirection.y);
  // Scaled to length 1 so that bounceDistance alone sets the travel: (3, 4) becomes (0.6, 0.8). A
  // zero direction is left alone, and the element then stays put.
  if (length > 0) bounceDirection = {bounceDirection.x / length, bounceDirection.y / length};
  objectTransform = GetObject().GetComponent<engine::LayoutRect>();
  engine::LayoutRect* rect = objectTransform.Get();
  if (rect == nullptr) {
    spdlog::error("BouncingUIElement could not find rect transform. THis is fatal.");
    return;
  }
  startPosition = rect->anchoredPosition;
  endPosition = {startPosition.x + bounceDirection.x * bounceDistance,
                 startPosition.y + bounceDirection.y * bounceDistance};
  bounceSequence = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
  // Speed becomes a duration, so a bounceSpeed of 2 gives half a second each way.
  auto move = engine::TweenAnchoredPosition(*rect, endPosition, 1.0f / bounceSpeed);
  move->From(startPosition);
  bounceSequence->Append(move);
  bounceSequence->AppendInterval(0.1f);
  bounceSequence->SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
  bounceSequence->SetUnscaled(true);
}

void BouncingUIElement::OnDestroy() {
  // The sequence loops for ever and would not end by itself.
  if (bounceSequence) bounceSequence->Pause();
}

}  // namespace handhold

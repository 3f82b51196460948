/*
 * Fades one text with unscaled tweens and switches its object on and off around them. With
 * autoFadeOut, Init builds one paused sequence that Show restarts; otherwise Show and Hide each
 * start a tween. Both ways of fading out end in textDone, which deactivates the object before
 * raising textFadedOut.
 */
#include "ui/fade_in_out_text.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"

namespace handhold {

void FadeInOutText::Awake() {
  // Show runs Init before activating the object; the flag keeps a later Awake from building a
  // second sequence and deactivating it again.
  if (!initialised) Init();
}

void FadeInOutText::Init() {
  initialised = true;
  textToFade = GetObject().GetComponent<engine::UiText>();
  engine::UiText* text = textToFade.Get();
  // Without a text no sequence exists, which is why Show tests fadeSequence.
  if (text == nullptr) return;
  if (autoFadeOut) {
    auto fadeIn = engine::TweenAlpha(*text, 1, fadingDuration);
    fadeIn->From(0);
    auto fadeOut = engine::TweenAlpha(*text, 0, fadingDuration);
    fadeOut->From(1);
    fadeSequence = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
    fadeSequence->Append(fadeIn);
    fadeSequence->AppendInterval(durationToShow);
    fadeSequence->Append(fadeOut);
    // With the defaults this comes 0.5 + 2.5 + 0.5 = 3.5 seconds after Show.
    fadeSequence->AppendCallback([this] { textDone(); });
    fadeSequence->SetUnscaled(true);
    // Kept, so every Show replays it.
    fadeSequence->SetAutoKill(false);
    fadeSequence->Pause();
  }
  text->SetAlpha(0);
  GetObject().SetActive(false);
}

void FadeInOutText::Show() {
  if (!initialised) Init();
  GetObject().SetActive(true);
  if (autoFadeOut) {
    if (fadeSequence) fadeSequence->Restart();
    return;
  }
  if (engine::UiText* text = textToFade.Get()) {
    engine::TweenAlpha(*text, 1, fadingDuration)->From(0).SetUnscaled(true);
  }
}

void FadeInOutText::Hide() {
  if (!GetObject().ActiveInHierarchy() || autoFadeOut) return;
  if (engine::UiText* text = textToFade.Get()) {
    engine::TweenAlpha(*text, 0, fadingDuration)->From(1).SetUnscaled(true).OnComplete([this] {
      textDone();
    });
  }
}

void FadeInOutText::textDone() {
  GetObject().SetActive(false);
  textFadedOut.Raise();
}

void FadeInOutText::UpdateText(const std::string& newText) {
  if (engine::UiText* text = textToFade.Get()) text->SetText(newText);
}

}  // namespace handhold

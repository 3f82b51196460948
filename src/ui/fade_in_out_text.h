// FadeInOutText: beside a text, fades it in when shown and, with autoFadeOut, out again after
// durationToShow, on real time; the object is inactive while the text is faded out.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Sequence;
class UiText;
}  // namespace engine

namespace handhold {

class FadeInOutText : public engine::Component {
 public:
  engine::Ref<engine::UiText> textToFade;
  float durationToShow = 2.5f;
  float fadingDuration = 0.5f;
  engine::Event<> textFadedOut;
  std::shared_ptr<engine::Sequence> fadeSequence;
  bool initialised = false;
  bool autoFadeOut = true;

  void Init();
  void Show();
  // Only for texts that do not fade out by themselves.
  void Hide();
  void UpdateText(const std::string& newText);

 protected:
  void Awake() override;

 private:
  void textDone();
};

}  // namespace handhold

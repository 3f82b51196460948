// PopupWidget: what the two pop-ups of the message queue share: a heading and a body, a panel that
// grows in and shrinks out in 0.2 s of real time, its own darkening veil, and buttons that are
// ignored while the panel moves. Each pop-up is a fresh object from a template and destroys itself
// once it has closed and told the queue.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class LayoutRect;
class UiText;
}  // namespace engine

namespace handhold {

class PauseDarkener;
class SimpleMessageSystem;

class PopupWidget : public engine::Component {
 public:
  static constexpr float kAnimationSeconds = 0.2f;

  // The queue both kinds of pop-up report to.
  static engine::Ref<SimpleMessageSystem> messageSystem;

  engine::Ref<engine::UiText> headingText;
  engine::Ref<engine::UiText> descriptionText;
  engine::Ref<engine::LayoutRect> messagePanel;
  engine::Ref<PauseDarkener> pauseDarkener;
  bool usesPauseDarkener = false;
  bool pausedGame = false;
  bool isAnimating = false;
  bool animatingIn = false;

  void SetText(const std::string& _headingText, const std::string& _descriptionText);
  // Opening or closing: buttons do nothing.
  bool IsAnimating() const { return isAnimating; }
  // Closed and about to go (the queue no longer counts it).
  bool HasClosed() const { return closed_; }

 protected:
  // The shared opening: veil, texts, the panel growing in; buttons wait until it is in.
  void Open(const std::string& heading, const std::string& description, bool pausesGame,
            bool usePauseDarkener, bool replacingAnotherMesage);
  // The shared closing; false while the panel moves. Finished runs 0.2 s later.
  bool BeginClose(bool anotherIsWaiting);
  virtual void Finished() = 0;
  void DestroySelf();

 private:
  engine::Routine EndOpening();
  engine::Routine EndClosing();
  void ScalePanel(float from, float to);

  bool closed_ = false;
};

}  // namespace handhold

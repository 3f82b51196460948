// LoadingCoverView: the loading cover as the player sees it. It sits beside the LoadingScreen and
// puts the full-screen picture "ui/loading_cover" on a canvas of its own, above every other
// interface, moved by the screen's CoverAmount(): the picture drops in from above the screen,
// slowing as it lands, and lifts away again, speeding up as it goes, like a shutter. While the
// cover shows at all (an animation playing, or closed) a full-screen touch catcher keeps every
// finger off the screens and the game underneath. On a screen that is not 9:16 the picture is
// scaled to cover it whole, cropping the overflow, so no edge of the game peeks out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

namespace engine {
class Canvas;
class LayoutRect;
class UiImage;
}  // namespace engine

namespace handhold {

class LoadingScreen;

class LoadingCoverView : public engine::Component {
 public:
  static constexpr const char* kPicture = "ui/loading_cover";
  // The picture's authored size in reference pixels (a portrait screen).
  static constexpr engine::Vec2 kPictureSize{1080, 1920};
  // Above every screen, pop-up and flash.
  static constexpr int kSortingOrder = 30000;

  // How far down over the screen the picture has come for a cover amount: 0 wholly above it,
  // 1 over it. Eased so that closing lands softly and opening leaves briskly.
  static float DropFraction(float coverAmount);

  // The canvas the cover draws on, built when the view first wakes; null before.
  engine::Canvas* CoverCanvas() const;
  // The picture, null before the view wakes.
  engine::UiImage* Picture() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Build();
  // Shows, hides and places the picture for the cover's state now.
  void Place();

  engine::Ref<LoadingScreen> screen;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::LayoutRect> pictureRect;
  engine::Ref<engine::UiImage> picture;
  float spritePixelsWide = 0;  // the width the picture was rasterised at
};

}  // namespace handhold

// UiImage: a picture filling its rectangle, tinted by its colour (a plain rectangle of that
// colour without a sprite). Simple stretches the picture (or fits it inside, keeping its aspect,
// with preserveAspect); Sliced draws a nine-slice picture whose corners keep their authored size;
// Filled shows part of it: a bar from one edge (Horizontal, Vertical) or a pie slice turning from
// an origin (Radial360, which needs the sprite's pixels).
#pragma once

#include <memory>

#include "engine/ui/radial_fill_texture.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UiImage : public UiGraphic {
 public:
  UiSprite sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;  // 0..1
  // Radial: the direction the slice starts from; Horizontal: Left or Right; Vertical: Bottom
  // or Top.
  FillOrigin fillOrigin = FillOrigin::Top;
  bool fillClockwise = true;

  // Opacity alone, keeping the colour.
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Sizes the rectangle to the sprite's authored size.
  void SetNativeSize();

  void Populate(UiDrawContext& context) override;

 protected:
  // A radial fill's texture goes with the image, while its renderer is still attached.
  void OnDestroy() override;

 private:
  Vec2 SpriteSize(const UiDrawContext& context) const;
  void DrawSliced(UiDrawContext& context, const UiMatrix& m, const Rect& local, Vec2 spriteSize);
  void DrawFilled(UiDrawContext& context, const UiMatrix& m, const Rect& local);

  std::unique_ptr<RadialFillTexture> radial_;
  bool warnedNoPixels_ = false;
};

}  // namespace engine

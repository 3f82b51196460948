/*
 * Turns an image into textured quads in its canvas's draw context. Populate settles the rectangle
 * and the tint, then leaves a nine-slice picture to DrawSliced and a partial one to DrawFilled, or
 * adds a single whole quad itself. A radial fill draws from a texture of its own, held by radial_,
 * which is made on the first draw that needs it and released in OnDestroy.
 */
#include "engine/ui/ui_image.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout_rect.h"

namespace engine {

namespace {

// Scales by the tighter axis and centres the result: a 100 by 50 picture in a 200 by 200 box gets
// scale 2, becomes 200 by 100 and starts 50 above the box's bottom. An empty picture or box gives
// the box back, which also keeps the divisions away from zero.
Rect FitInside(const Rect& box, Vec2 picture) {
  if (picture.x <= 0 || picture.y <= 0 || box.width <= 0 || box.height <= 0) return box;
  const float scale = std::min(box.width / picture.x, box.height / picture.y);
  const Vec2 size = picture * scale;
  return Rect(box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y);
}

}  // namespace

// The authored size wins, then the stored texture's, then the pixels'. (0, 0) means unknown;
// FitInside and DrawSliced both cope with it.
Vec2 UiImage::SpriteSize(const UiDrawContext& context) const {
  if (sprite.size.x > 0 && sprite.size.y > 0) return sprite.size;
  if (context.renderer) {
    if (const TextureInfo* info = context.renderer->Textures().Get(sprite.texture)) {
      return {static_cast<float>(info->width), static_cast<float>(info->height)};
    }
  }
  if (sprite.pixels) {
    return {static_cast<float>(sprite.pixels->width), static_cast<float>(sprite.pixels->height)};
  }
  return {0, 0};
}

void UiImage::OnDestroy() {
  if (!radial_) return;
  if (Renderer* renderer = GetEngine().System<RenderSystem>().GetRenderer()) {
    radial_->Release(renderer->Textures());
  }
}

void UiImage::SetNativeSize() {
  LayoutRect* rect = GetLayoutRect();
  if (!rect) return;
  Vec2 size = sprite.size;
  // There is no draw context here, so the texture store is not asked: a sprite with neither an
  // authored size nor pixels leaves the rectangle as it was.
  if ((size.x <= 0 || size.y <= 0) && sprite.pixels) {
    size = {static_cast<float>(sprite.pixels->width), static_cast<float>(sprite.pixels->height)};
  }
  if (size.x <= 0 || size.y <= 0) return;
  rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

void UiImage::Populate(UiDrawContext& context) {
  Rect local = context.local;
  const UiMatrix m = context.toScreen;
  const Color tint = DrawColor();
  const Vec2 spriteSize = SpriteSize(context);
  // A sliced picture stretches its middle to fill the rectangle, and without a texture there is no
  // aspect to keep.
  if (preserveAspect && type != ImageType::Sliced && sprite.texture.Valid()) {
    local = FitInside(local, spriteSize);
  }
  switch (type) {
    case ImageType::Sliced:
      if (sprite.border.Any() && sprite.texture.Valid()) {
        DrawSliced(context, m, local, spriteSize);
        return;
      }
      break;
    case ImageType::Filled:
      DrawFilled(context, m, local);
      return;
    case ImageType::Simple:
      break;
  }
  context.AddQuad(sprite.texture, m, local, UvRect{}, tint);
}

void UiImage::DrawSliced(UiDrawContext& context, const UiMatrix& m, const Rect& local,
                         Vec2 spriteSize) {
  UiBorder b = sprite.border;
  // A rectangle narrower than its two corners shrinks them alike, as rounded ends would.
  if (b.left + b.right > local.width && b.left + b.right > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column has no width.
    const float k = local.width / (b.left + b.right);
    b.left *= k, b.right *= k;
  }
  if (b.bottom + b.top > local.height && b.bottom + b.top > 0) {
    const float k = local.height / (b.bottom + b.top);
    b.bottom *= k, b.top *= k;
  }
  // An unknown size becomes 1 by 1 so that the divisions below never meet a zero.
  const Vec2 size = spriteSize.x > 0 && spriteSize.y > 0 ? spriteSize : Vec2{1, 1};
  const float xs[4] = {local.x, local.x + b.left, local.XMax() - b.right, local.XMax()};
  const float ys[4] = {local.y, local.y + b.bottom, local.YMax() - b.top, local.YMax()};
  // Texture u runs right; v runs down from the top, so the bottom row of slices is v near 1.
  const float us[4] = {0, sprite.border.left / size.x, 1 - sprite.border.right / size.x, 1};
  // The cuts come from the sprite's own border, not the shrunk b, so a squeezed corner still shows
  // its whole picture. With a height of 100 and a bottom border of 20, the lower cut is at v =
  // 0.8.
  const float vs[4] = {1, 1 - sprite.border.bottom / size.y, sprite.border.top / size.y, 0};
  const Color tint = DrawColor();
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect piece(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      // ys climbs while vs falls, so vs[j + 1] belongs to the piece's top edge and comes first in
      // the UvRect.
      context.AddQuad(sprite.texture, m, piece, UvRect{us[i], vs[j + 1], us[i + 1], vs[j]}, tint);
    }
  }
}

void UiImage::DrawFilled(UiDrawContext& context, const UiMatrix& m, const Rect& local) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const Color tint = DrawColor();
  if (fillMethod == FillMethod::Horizontal) {
    const float w = local.width * amount;
    if (fillOrigin == FillOrigin::Right) {
      // The quad and its texture range shrink together, so the picture is uncovered rather than
      // squeezed: 0.25 of a width of 200 draws the last 50 units with u from 0.75 to 1.
      context.AddQuad(sprite.texture, m, Rect(local.XMax() - w, local.y, w, local.height),
                      UvRect{1 - amount, 0, 1, 1}, tint);
    } else {
      context.AddQuad(sprite.texture, m, Rect(local.x, local.y, w, local.height),
                      UvRect{0, 0, amount, 1}, tint);
    }
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    const float h = local.height * amount;
    if (fillOrigin == FillOrigin::Top) {
      context.AddQuad(sprite.texture, m, Rect(local.x, local.YMax() - h, local.width, h),
                      UvRect{0, 0, 1, amount}, tint);
    } else {
      // Any origin but Top fills from the bottom, where v is near 1: an amount of 0.25 shows v
      // from 0.75 to 1.
      context.AddQuad(sprite.texture, m, Rect(local.x, local.y, local.width, h),
                      UvRect{0, 1 - amount, 1, 1}, tint);
    }
    return;
  }
  // A full turn is simply the whole picture, and without a renderer there is no store to hold a
  // radial texture.
  if (amount >= 1 || !context.renderer) {
    context.AddQuad(sprite.texture, m, local, UvRect{}, tint);
    return;
  }
  if (!sprite.pixels) {
    if (!warnedNoPixels_) {
      spdlog::warn(
          "UiImage '{}': a radial fill needs the sprite's pixels; set sprite.pixels (drawn whole "
          "until then)",
          GetObject().Name());
      warnedNoPixels_ = true;
    }
    context.AddQuad(sprite.texture, m, local, UvRect{}, tint);
    return;
  }
  // One key per live component: slots are unique among live components.
  if (!radial_)
    radial_ = std::make_unique<RadialFillTexture>("ui:radial:" + std::to_string(Slot().index));
  const TextureHandle texture =
      radial_->Get(context.renderer->Textures(), sprite.pixels, amount, fillOrigin, fillClockwise);
  // An invalid handle is skipped because it would draw a plain tinted rectangle, as an image
  // without a sprite does.
  if (texture.Valid()) context.AddQuad(texture, m, local, UvRect{}, tint);
}

}  // namespace engine

/*
 * Draws a label as one textured quad, rendered in screen pixels and divided by the scale to get
 * back to canvas units. StyleFor turns the label's fields into the pixel-sized style that both
 * PreferredSize and Populate use. Colour is rendered into the texture, while opacity is left to
 * the quad's tint.
 */
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_fonts.h"

namespace engine {

namespace {

// Alpha is fixed at 255 because Populate applies the opacity; baking it in as well would fade the
// label twice.
Rgba8 ToRgba8(const Color& c) {
  return Rgba8{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255};
}

}  // namespace

TextStyle UiText::StyleFor(float scale) const {
  const LayoutRect* rect = GetLayoutRect();
  return StyleFor(scale, rect ? rect->Size().x : 0.0f);
}

TextStyle UiText::StyleFor(float scale, float width) const {
  TextStyle style;
  style.weight = fontWeight;
  style.size = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  style.colour = ToRgba8(color * StateTint());
  style.outline =
      outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
  style.outlineColour = ToRgba8(outlineColor);
  style.align = alignment;
  if (wrap && width > 0) style.wrapWidth = std::max(1, static_cast<int>(std::floor(width * scale)));
  return style;
}

// Wraps at the label's current width, so with wrap set the height is only right once the rectangle
// has its width.
Vec2 UiText::PreferredSize() const {
  const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const TextSize size = UiFonts::Of(GetEngine()).Measure(text, StyleFor(scale));
  return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} / scale;
}

void UiText::Populate(UiDrawContext& context) {
  if (text.empty() || !context.renderer) return;
  const float scale = context.scaleFactor > 0 ? context.scaleFactor : 1.0f;
  const TextureHandle texture =
      UiFonts::Of(GetEngine()).Texture(text, StyleFor(scale, context.local.width));
  const TextureInfo* info = context.renderer->Textures().Get(texture);
  if (!info) return;
  const Rect box = context.local;
  const UiMatrix m = context.toScreen;
  const Vec2 block =
      Vec2{static_cast<float>(info->width), static_cast<float>(info->height)} / scale;
  const float fx = alignment == HAlign::Left ? 0 : alignment == HAlign::Centre ? 0.5f : 1.0f;
  const float fy = verticalAlignment == VAlign::Bottom   ? 0
                   : verticalAlignment == VAlign::Middle ? 0.5f
                                                         : 1.0f;
  // The slack may be negative: a 140-wide block centred in a 100-wide box starts 20 to the left
  // and spills equally on both sides.
  Vec2 origin{box.x + (box.width - block.x) * fx, box.y + (box.height - block.y) * fy};
  // Text drawn one texel to one pixel stays sharp only on whole pixels.
  if (m.AxisAligned() && std::abs(m.a - scale) < 1e-4f && std::abs(m.d - scale) < 1e-4f) {
    // At scale 2 a screen x of 10.6 rounds to 11, and that 0.4 pixel shift becomes 0.2 canvas
    // units.
    const Vec2 screen = m.Apply(origin);
    const Vec2 snapped{std::round(screen.x), std::round(screen.y)};
    origin = origin + (snapped - screen) / scale;
  }
  Color tint = Color::White();
  tint.a = color.a * StateTint().a;
  context.AddQuad(texture, m, Rect(origin.x, origin.y, block.x, block.y), UvRect{}, tint);
}

}  // namespace engine

// Soft shadows: the blurred alpha of a shape in one colour. Either the shadow of an existing
// picture (a drop shadow under the climber) or a recipe for a plain rounded box or ellipse (under
// panels, buttons and pickups).
#pragma once

#include <string>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

// The alpha of `shape`, blurred over about `radius` pixels and painted in `colour` (whose alpha
// scales it). The result is `radius` pixels larger on every side so the blur is never cut off:
// draw it at the picture's position minus `radius`.
Image ShadowOf(const Image& shape, int radius, Rgba8 colour);

// Blurs the alpha channel in place (three box passes each way, close to a Gaussian); the colour
// channels are left alone. Pixels outside the image count as transparent.
void BlurAlpha(Image& image, int radius);

struct SoftShadow {
  enum class Shape { RoundedBox, Ellipse };
  Shape shape = Shape::RoundedBox;
  float cornerRadius = 0.15f;  // of the smaller side (rounded box only)
  float blur = 0.08f;          // blur reach as a fraction of the smaller side; also the margin
  Rgba8 colour{0, 0, 0, 110};

  std::string Recipe() const;
  // The shape inset by the blur margin, blurred, filling `width` x `height`.
  Image Draw(int width, int height) const;
};

}  // namespace engine

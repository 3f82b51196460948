// Turns the text of one SVG picture into pixels with librsvg, at whatever size the screen needs.
// The picture is parsed once and can be drawn at several sizes. Bad SVG is logged, never thrown.
#pragma once

#include <string_view>

#include "engine/art/art_size.h"
#include "engine/art/image.h"

typedef struct _RsvgHandle RsvgHandle;

namespace engine {

class SvgRasterizer {
 public:
  explicit SvgRasterizer(std::string_view svg);
  ~SvgRasterizer();
  SvgRasterizer(const SvgRasterizer&) = delete;
  SvgRasterizer& operator=(const SvgRasterizer&) = delete;

  // False when the text was not a usable SVG (the reason is already logged).
  bool Ok() const { return handle != nullptr; }
  // The picture's own width / height, from its width and height or else its viewBox.
  double AspectRatio() const { return aspect; }
  // The picture's own size in pixels (its width and height, else its viewBox); interface art
  // states its size at the 1080 x 1920 reference screen this way.
  double NaturalWidth() const { return naturalWidth; }
  double NaturalHeight() const { return naturalHeight; }
  // The picture fitted to `size`, straight RGBA; empty when not Ok() or when drawing failed.
  Image Rasterize(const ArtSize& size) const;

  // One-shot convenience: parse and draw.
  static Image Rasterize(std::string_view svg, const ArtSize& size);

 private:
  RsvgHandle* handle = nullptr;
  double aspect = 1;
  double naturalWidth = 0;
  double naturalHeight = 0;
};

}  // namespace engine

// Turns the text of one SVG picture into pixels with librsvg, at whatever size the screen needs
// (in the browser, with the browser's own SVG renderer: svg_rasterizer_web.cpp). The picture is
// parsed once and can be drawn at several sizes. Bad SVG is logged, never thrown.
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
  bool Ok() const { return ok; }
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
  // Readies a picture the game adds while it runs. Nothing to do with librsvg; the browser decodes
  // pictures in the background, so it starts at once.
  static void Prepare(std::string_view svg);

 private:
  RsvgHandle* handle = nullptr;
  int browserPicture = 0;  // the browser's decoded picture (the web build)
  bool ok = false;
  double aspect = 1;
  double naturalWidth = 0;
  double naturalHeight = 0;
};

}  // namespace engine

// Moving pixels between Cairo's premultiplied native-endian ARGB32 surfaces and our straight RGBA
// `Image`. Everything drawn with Cairo (SVG pictures, gradients, shapes) passes through here.
#pragma once

#include <cairo.h>

#include "engine/art/image.h"

namespace engine {

// A straight-RGBA copy of an ARGB32 image surface (flushed first). Empty for any other format.
Image ImageFromCairoSurface(cairo_surface_t* surface);

// A new ARGB32 surface holding `image` premultiplied; the caller destroys it.
cairo_surface_t* CairoSurfaceFromImage(const Image& image);

// Owns a cairo_surface_t and its cairo_t for the length of one drawing.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  bool Ok() const;
  cairo_t* Context() const { return cr; }
  cairo_surface_t* Surface() const { return surface; }
  Image ToImage() const { return ImageFromCairoSurface(surface); }

 private:
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

}  // namespace engine

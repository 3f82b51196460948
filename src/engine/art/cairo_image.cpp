/*
 * Converts pixels between Cairo surfaces and straight-alpha images, and holds a surface with its
 * context for one drawing. Both directions walk row by row using Cairo's stride, which may be
 * longer than width * 4.
 */
#include "engine/art/cairo_image.h"

#include <cstring>

namespace engine {

Image ImageFromCairoSurface(cairo_surface_t* surface) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    return {};
  }
  // Drawing still pending must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image image = Image::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    std::uint8_t* out = image.Pixel(0, y);
    for (int x = 0; x < width; ++x, out += 4) {
      std::uint32_t p;
      std::memcpy(&p, row + x * 4, 4);  // native-endian 0xAARRGGBB
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;  // Blank() is already transparent black
      const std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Rounded division undoes the premultiplication with the least error.
      out[0] = static_cast<std::uint8_t>((r * 255 + a / 2) / a);
      // At alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128, the straight value.
      out[1] = static_cast<std::uint8_t>((g * 255 + a / 2) / a);
      out[2] = static_cast<std::uint8_t>((b * 255 + a / 2) / a);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return image;
}

cairo_surface_t* CairoSurfaceFromImage(const Image& image) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  // The surface is returned even when its creation failed, so the caller reads its status and
  // destroys it either way.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || image.Empty()) return surface;
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < image.height; ++y) {
    unsigned char* row = data + static_cast<size_t>(y) * stride;
    const std::uint8_t* in = image.Pixel(0, y);
    for (int x = 0; x < image.width; ++x, in += 4) {
      const std::uint32_t a = in[3];
      // Adding 127 rounds to the nearest: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
      const std::uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255,
                          b = (in[2] * a + 127) / 255;
      const std::uint32_t p = (a << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(row + x * 4, &p, 4);
    }
  }
  // The pixels were written without Cairo's knowledge, so it must be told to discard what it may
  // have cached of them.
  cairo_surface_mark_dirty(surface);
  return surface;
}

CairoCanvas::CairoCanvas(int width, int height) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo hands back an object in an error state rather than null, so a failed surface can be
  // passed on here and Ok() reports it afterwards.
  cr = cairo_create(surface);
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

bool CairoCanvas::Ok() const {
  return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine

/*
 * Makes shadows by blurring an alpha channel and then filling in one flat colour. ShadowOf starts
 * from the alpha of a finished picture and enlarges the image; Draw starts from a shape filled
 * with Cairo and keeps the requested size by insetting it. Both go through BlurAlpha, which runs
 * BoxPass along rows and then columns.
 */
#include "engine/art/soft_shadow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/art/cairo_image.h"

namespace engine {

namespace {

// One running-sum box pass over `count` values `stride` apart, reading from `in` into `out`.
void BoxPass(const std::uint8_t* in, std::uint8_t* out, int count, int stride, int r) {
  const int window = 2 * r + 1;
  int sum = 0;
  // Fills the window around the first value. Positions outside the line add nothing, yet the
  // divisor stays the full window, so alpha fades towards the edges.
  for (int i = -r; i <= r; ++i)
    if (i >= 0 && i < count) sum += in[i * stride];
  for (int i = 0; i < count; ++i) {
    // Adding half the window rounds to nearest. The values dropped later are read from `in` again,
    // so `out` must be a different buffer.
    out[i * stride] = static_cast<std::uint8_t>((sum + window / 2) / window);
    const int add = i + r + 1, drop = i - r;
    if (add < count) sum += in[add * stride];
    if (drop >= 0) sum -= in[drop * stride];
  }
}

void Rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Corners larger than half a side would overlap, so a large radius ends as a pill or a circle.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

}  // namespace

void BlurAlpha(Image& image, int radius) {
  if (image.Empty() || radius <= 0) return;
  // Three passes of a box a third as wide spread over the whole radius.
  const int r = std::max(1, radius / 3);
  std::vector<std::uint8_t> a(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < a.size(); ++i) a[i] = image.rgba[i * 4 + 3];
  std::vector<std::uint8_t> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < image.height; ++y) {
      const size_t row = static_cast<size_t>(y) * image.width;
      // Rows go from a to tmp and columns from tmp back to a, so each of the three rounds starts
      // and ends in a.
      BoxPass(a.data() + row, tmp.data() + row, image.width, 1, r);
    }
    for (int x = 0; x < image.width; ++x)
      BoxPass(tmp.data() + x, a.data() + x, image.height, image.width, r);
  }
  for (size_t i = 0; i < a.size(); ++i) image.rgba[i * 4 + 3] = a[i];
}

Image ShadowOf(const Image& shape, int radius, Rgba8 colour) {
  radius = std::max(0, radius);
  Image shadow = Image::Blank(shape.width + 2 * radius, shape.height + 2 * radius);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // The 127 rounds the division: 200 * 110 / 255 gives 86.
      shadow.Pixel(x + radius, y + radius)[3] =
          static_cast<std::uint8_t>((shape.Pixel(x, y)[3] * colour.a + 127) / 255);
    }
  }
  // A radius of 10 gives boxes reaching 3 pixels, so three passes spread 9, inside the added
  // border.
  BlurAlpha(shadow, radius);
  for (size_t i = 0; i < shadow.rgba.size(); i += 4) {
    shadow.rgba[i] = colour.r, shadow.rgba[i + 1] = colour.g, shadow.rgba[i + 2] = colour.b;
  }
  return shadow;
}

std::string SoftShadow::Recipe() const {
  return fmt::format("shadow {} corner={} blur={} colour={}",
                     shape == Shape::Ellipse ? "ellipse" : "box", cornerRadius, blur,
                     colour.ToHex());
}

Image SoftShadow::Draw(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  const double side = std::min(width, height);
  const int margin = static_cast<int>(std::lround(blur * side));
  CairoCanvas canvas(width, height);
  cairo_t* cr = canvas.Context();
  const double w = width - 2.0 * margin, h = height - 2.0 * margin;
  // A blur of 0.5 or more leaves no room for the shape, and the result is fully transparent.
  if (w > 0 && h > 0) {
    if (shape == Shape::Ellipse) {
      cairo_save(cr);
      cairo_translate(cr, width / 2.0, height / 2.0);
      cairo_scale(cr, w / 2, h / 2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
      // Cairo keeps the path as already transformed, so the unit circle stays a w x h ellipse
      // after the scale is undone.
      cairo_restore(cr);
    } else {
      Rounded(cr, margin, margin, w, h, cornerRadius * side);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
  }
  Image mask = canvas.ToImage();
  BlurAlpha(mask, margin);
  for (size_t i = 0; i < mask.rgba.size(); i += 4) {
    mask.rgba[i] = colour.r, mask.rgba[i + 1] = colour.g, mask.rgba[i + 2] = colour.b;
    // Scaled only after the blur, which therefore works on the full 0 to 255 range.
    mask.rgba[i + 3] = static_cast<std::uint8_t>((mask.rgba[i + 3] * colour.a + 127) / 255);
  }
  return mask;
}

}  // namespace engine

/*
 * Wraps one librsvg handle. The constructor parses the text and settles the natural size and
 * aspect ratio; a failure in either leaves the handle null and ok false. Rasterize uses the aspect
 * ratio to resolve the requested size, renders onto a fresh Cairo canvas and converts that to an
 * Image, so one object can serve many sizes.
 */
#include "engine/art/svg_rasterizer.h"

#include <librsvg/rsvg.h>
#include <spdlog/spdlog.h>

#include "engine/art/cairo_image.h"

namespace engine {

namespace {

// The size of the root element: explicit sizes first, then the viewBox.
bool IntrinsicSize(RsvgHandle* handle, double& width, double& height) {
  // Fails for sizes that have no pixel value of their own, such as percentages. The checks against
  // zero here and below keep the aspect ratio finite.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 &&
      height > 0) {
    return true;
  }
  gboolean hasWidth, hasHeight, hasViewBox;
  RsvgLength w, h;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                       &viewBox);
  if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
    width = viewBox.width;
    height = viewBox.height;
    return true;
  }
  return false;
}

}  // namespace

SvgRasterizer::SvgRasterizer(std::string_view svg) {
  GError* error = nullptr;
  handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    spdlog::error("SVG picture could not be read: {}", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    return;
  }
  if (IntrinsicSize(handle, naturalWidth, naturalHeight)) {
    aspect = naturalWidth / naturalHeight;
    ok = true;
  } else {
    spdlog::error("SVG picture has no size: give its root element width and height or a viewBox");
    // Released and cleared at once, so the destructor does not release it again and Rasterize
    // returns an empty image.
    g_object_unref(handle);
    handle = nullptr;
  }
}

SvgRasterizer::~SvgRasterizer() {
  if (handle) g_object_unref(handle);
}

Image SvgRasterizer::Rasterize(const ArtSize& size) const {
  if (!handle) return {};
  int width = 0, height = 0;
  size.Resolve(aspect, width, height);
  CairoCanvas canvas(width, height);
  if (!canvas.Ok()) {
    spdlog::error("SVG picture could not get a {}x{} canvas", width, height);
    return {};
  }
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (size.fit == Fit::Stretch) {
    // librsvg keeps the aspect ratio, so draw at the natural width for this height and let
    // Cairo stretch the x axis.
    viewport.width = height * aspect;
    // For an aspect of 2 drawn at 100 x 100, the viewport is 200 wide and the x scale 0.5, which
    // fills the canvas exactly.
    cairo_scale(canvas.Context(), width / viewport.width, 1.0);
  }
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, canvas.Context(), &viewport, &error)) {
    spdlog::error("SVG picture could not be drawn: {}", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    return {};
  }
  return canvas.ToImage();
}

Image SvgRasterizer::Rasterize(std::string_view svg, const ArtSize& size) {
  return SvgRasterizer(svg).Rasterize(size);
}

void SvgRasterizer::Prepare(std::string_view) {}

}  // namespace engine

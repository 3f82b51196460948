// The browser's SvgRasterizer: the browser decodes each picture once (Prepare, from the moment
// the game adds it) and draws it on a canvas at every size asked for, so pictures are as crisp as
// on the desktop and nothing is rasterised ahead of time. Decoding is asynchronous: the frame loop
// waits for PendingBrowserPictures() to reach zero before it ticks.
#include "engine/art/svg_rasterizer.h"

#include <spdlog/spdlog.h>

#include "engine/art/browser_pictures.h"

namespace engine {

namespace {

// svg_rasterizer_web.js
extern "C" {
void handhold_picture_prepare(const char* text, int length);
int handhold_picture_open(const char* text, int length, double* size);
int handhold_picture_draw(int id, int width, int height, unsigned char* out);
int handhold_pictures_pending();
}

}  // namespace

int PendingBrowserPictures() {
  return handhold_pictures_pending();
}

SvgRasterizer::SvgRasterizer(std::string_view svg) {
  double size[2] = {0, 0};
  browserPicture = handhold_picture_open(svg.data(), static_cast<int>(svg.size()), size);
  if (browserPicture == 0) {
    spdlog::error("SVG picture could not be read: the browser could not decode it");
    return;
  }
  naturalWidth = size[0];
  naturalHeight = size[1];
  aspect = naturalWidth / naturalHeight;
  ok = true;
}

SvgRasterizer::~SvgRasterizer() = default;

Image SvgRasterizer::Rasterize(const ArtSize& size) const {
  if (!ok) return {};
  int width = 0, height = 0;
  size.Resolve(aspect, width, height);
  if (width <= 0 || height <= 0) return {};
  Image image = Image::Blank(width, height);
  if (!handhold_picture_draw(browserPicture, width, height, image.rgba.data())) {
    spdlog::error("SVG picture could not be drawn at {}x{}", width, height);
    return {};
  }
  return image;
}

Image SvgRasterizer::Rasterize(std::string_view svg, const ArtSize& size) {
  return SvgRasterizer(svg).Rasterize(size);
}

void SvgRasterizer::Prepare(std::string_view svg) {
  handhold_picture_prepare(svg.data(), static_cast<int>(svg.size()));
}

}  // namespace engine

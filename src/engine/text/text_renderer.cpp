#include "engine/text/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/art/image_blend.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextRenderer::Block {
  std::vector<std::string> lines;
  std::vector<int> widths;  // of each line including its outline
  int width = 0;
  int height = 0;
  int skip = 0;
};

namespace {

// A copy of an SDL surface as straight RGBA, with every alpha scaled by `alpha` / 255. SDL_ttf's
// blended text is ARGB8888, which is read directly; anything else goes through SDL first.
Image ImageFromSurface(SDL_Surface* surface, std::uint8_t alpha) {
  SDL_Surface* converted = nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return {};
    surface = converted;
  }
  Image image = Image::Blank(surface->w, surface->h);
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = pixels + static_cast<size_t>(y) * surface->pitch;
    std::uint8_t* out = image.Pixel(0, y);
    for (int x = 0; x < surface->w; ++x, out += 4) {
      std::uint32_t p;
      std::memcpy(&p, row + x * 4, 4);
      out[0] = static_cast<std::uint8_t>(p >> 16);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p);
      out[3] = static_cast<std::uint8_t>(((p >> 24) * alpha + 127) / 255);
    }
  }
  if (converted) SDL_FreeSurface(converted);
  return image;
}

Image Draw(TTF_Font* font, const std::string& text, Rgba8 colour) {
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  if (!surface) {
    spdlog::error("Text \"{}\" could not be drawn: {}", text, TTF_GetError());
    return {};
  }
  Image image = ImageFromSurface(surface, colour.a);
  SDL_FreeSurface(surface);
  return image;
}

int Width(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  return w;
}

}  // namespace

bool TextRenderer::Layout(std::string_view text, const TextStyle& style, Block& block) {
  TTF_Font* font = fonts.Get(style.weight, style.size);
  if (!font) return false;
  const int outline = std::max(0, style.outline);
  // The outline grows the line on both sides, so wrap the glyphs to what is left.
  const int wrap = style.wrapWidth > 0 ? std::max(1, style.wrapWidth - 2 * outline) : 0;
  block.lines = WrapText(text, wrap, [font](std::string_view s) { return Width(font, s); });
  block.skip = TTF_FontLineSkip(font);
  for (const std::string& line : block.lines) {
    const int w = line.empty() ? 0 : Width(font, line) + 2 * outline;
    block.widths.push_back(w);
    block.width = std::max(block.width, w);
  }
  if (block.width == 0) return false;  // nothing visible to draw
  block.height =
      (static_cast<int>(block.lines.size()) - 1) * block.skip + TTF_FontHeight(font) + 2 * outline;
  return true;
}

Image TextRenderer::RenderLine(const std::string& line, const TextStyle& style) {
  Image fill = Draw(fonts.Get(style.weight, style.size), line, style.colour);
  if (style.outline <= 0 || fill.Empty()) return fill;
  TTF_Font* outlined = fonts.Get(style.weight, style.size, style.outline);
  if (!outlined) return fill;
  // SDL_ttf's outlined glyphs are the fill grown by the outline on every side: draw them first
  // and the fill over them, offset by the outline.
  Image image = Draw(outlined, line, style.outlineColour);
  if (image.Empty()) return fill;
  BlendOver(image, fill, style.outline, style.outline);
  return image;
}

Image TextRenderer::Render(std::string_view text, const TextStyle& style) {
  Block block;
  if (!Layout(text, style, block)) return {};
  // One line is its own block: no second picture to compose into.
  if (block.lines.size() == 1) return RenderLine(block.lines[0], style);
  Image image = Image::Blank(block.width, block.height);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    if (block.widths[i] == 0) continue;
    const Image line = RenderLine(block.lines[i], style);
    const TextPoint at = AlignInBox(line.width, 0, block.width, 0, style.align, VAlign::Top);
    BlendOver(image, line, at.x, static_cast<int>(i) * block.skip);
  }
  return image;
}

Image TextRenderer::RenderInBox(std::string_view text, const TextStyle& style, int boxWidth,
                                int boxHeight, VAlign vertical) {
  if (boxWidth <= 0 || boxHeight <= 0) return {};
  TextStyle wrapped = style;
  if (wrapped.wrapWidth <= 0 || wrapped.wrapWidth > boxWidth) wrapped.wrapWidth = boxWidth;
  Image box = Image::Blank(boxWidth, boxHeight);
  const Image block = Render(text, wrapped);
  if (block.Empty()) return box;
  const TextPoint at =
      AlignInBox(block.width, block.height, boxWidth, boxHeight, style.align, vertical);
  BlendOver(box, block, at.x, at.y);
  return box;
}

TextSize TextRenderer::Measure(std::string_view text, const TextStyle& style) {
  Block block;
  if (!Layout(text, style, block)) return {};
  return {block.width, block.height};
}

int TextRenderer::LineSkip(const TextStyle& style) {
  TTF_Font* font = fonts.Get(style.weight, style.size);
  return font ? TTF_FontLineSkip(font) : 0;
}

}  // namespace engine

#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  if (options.width <= 0 || options.height <= 0) {
    spdlog::error("Renderer: size {}x{} is not a picture; give a positive width and height",
                  options.width, options.height);
    return nullptr;
  }
  // Batching is only on by default when SDL picks the driver; ask for it explicitly so a driver
  // hint from the environment does not silently cost a draw call per sprite.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  std::unique_ptr<Renderer> r(new Renderer());
  if (options.headless) {
    // A hidden window with the software renderer: it draws into the window's surface, which SDL
    // (the dummy driver included) keeps in memory, and, unlike a renderer made for a plain
    // surface, it follows a resize with every texture kept.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      spdlog::error("Renderer: cannot start video for the headless frame: {}", SDL_GetError());
      return nullptr;
    }
    r->videoStarted = true;
    r->headless = true;
    r->window = SDL_CreateWindow(options.title.c_str(), 0, 0, options.width, options.height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!r->window) {
      spdlog::error("Renderer: cannot create the headless frame: {}", SDL_GetError());
      return nullptr;
    }
    r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer) {
      spdlog::error("Renderer: cannot start the software renderer: {}", SDL_GetError());
      return nullptr;
    }
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      spdlog::error("Renderer: cannot start video: {}", SDL_GetError());
      return nullptr;
    }
    r->videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r->fullscreen = options.fullscreen;
    r->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!r->window) {
      spdlog::error("Renderer: cannot open the window: {}", SDL_GetError());
      return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.software) {
      r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_ACCELERATED | vsync);
      if (!r->renderer) {
        spdlog::warn("Renderer: no accelerated renderer ({}); drawing in software", SDL_GetError());
      }
    }
    if (!r->renderer) r->renderer = SDL_CreateRenderer(r->window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer) {
      spdlog::error("Renderer: cannot start any renderer: {}", SDL_GetError());
      return nullptr;
    }
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r->renderer, &info) == 0) {
    r->accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    spdlog::info("Renderer: {}{}, {}x{}{}", info.name, r->accelerated ? " (accelerated)" : "",
                 r->Width(), r->Height(), options.headless ? ", headless" : "");
  }
  r->textures = std::make_unique<TextureStore>(r->renderer);
  return r;
}

Renderer::~Renderer() {
  textures.reset();  // textures belong to the renderer and must go first
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Renderer::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return w;
}

int Renderer::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return h;
}

void Renderer::BeginFrame(DrawList& list, Color clear) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  list.Reset(w, h);
  clearColor = clear;
  clearPending = true;
}

std::optional<Renderer::Band> Renderer::OpaqueBand(const DrawList& list,
                                                   const DrawCommand& cmd) const {
  if (cmd.color.a != 255) return std::nullopt;
  if (cmd.texture.Valid()) {
    const TextureInfo* info = textures->Get(cmd.texture);
    if (!info || !info->opaque) return std::nullopt;
  }
  // Axis-aligned (mirrored or not) and as wide as the target. Corners: bottom-left,
  // bottom-right, top-right, top-left.
  const SDL_FPoint* c = cmd.corners;
  if (c[0].y != c[1].y || c[0].x != c[3].x) return std::nullopt;
  if (std::min(c[0].x, c[1].x) > 0 || std::max(c[0].x, c[1].x) < list.Width()) return std::nullopt;
  return Band{std::min(c[0].y, c[3].y), std::max(c[0].y, c[3].y)};
}

bool Renderer::CoveredTogether(const DrawList& list) {
  bands.clear();
  for (const DrawCommand& cmd : list.Commands()) {
    if (auto band = OpaqueBand(list, cmd)) bands.push_back(*band);
  }
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
  // Bands that merely touch count as joined: two background pieces meet exactly at one edge, give
  // or take the rounding of their two projections.
  constexpr float kJoin = 1e-3f;
  float reached = 0;
  for (const Band& band : bands) {
    if (band.top > reached + kJoin) return false;
    reached = std::max(reached, band.bottom);
    if (reached >= list.Height()) return true;
  }
  return false;
}

RenderStats Renderer::Draw(DrawList& list) {
  list.Sort();
  // Everything behind the last opaque picture covering the whole target is hidden: start there.
  const std::vector<DrawCommand>& commands = list.Commands();
  size_t first = commands.size();
  auto coversAll = [&](const DrawCommand& cmd) {
    const auto band = OpaqueBand(list, cmd);
    return band && band->top <= 0 && band->bottom >= list.Height();
  };
  while (first > 0 && !coversAll(commands[first - 1])) --first;
  const bool covered = first > 0;
  if (covered) --first;
  // Opaque pieces that cover the target between them (background pieces scrolling past each
  // other) overwrite every pixel too, so the clear would be wasted as well.
  if (clearPending && !covered && !CoveredTogether(list)) {
    SDL_SetRenderDrawColor(renderer, Color::ToByte(clearColor.r), Color::ToByte(clearColor.g),
                           Color::ToByte(clearColor.b), Color::ToByte(clearColor.a));
    SDL_RenderClear(renderer);
  }
  clearPending = false;
  if (accelerated) return batcher.Draw(renderer, *textures, list, first);
  return softwareDrawer.Draw(renderer, *textures, list, first);
}

void Renderer::Present() {
  if (clearPending) {
    // Nothing was drawn this frame: show the clear colour, not the last frame's leftovers.
    DrawList empty;
    Draw(empty);
  }
  if (!headless) SDL_RenderPresent(renderer);
  // Headless, the frame stays in the hidden window's surface; nothing is shown.
  else
    SDL_RenderFlush(renderer);
}

void Renderer::Resize(int width, int height) {
  if (width <= 0 || height <= 0) {
    spdlog::warn("Renderer: size {}x{} ignored; give a positive width and height", width, height);
    return;
  }
  // Leaving fullscreen first, or the window manager would keep the screen's size.
  if (fullscreen) SetFullscreen(false);
  SDL_SetWindowSize(window, width, height);
}

void Renderer::SetFullscreen(bool on) {
  if (headless || on == fullscreen) return;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("Renderer: cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    return;
  }
  fullscreen = on;
}

void Renderer::SetIcon(const Image& icon) {
  if (headless || icon.width <= 0 || icon.height <= 0) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    spdlog::warn("Renderer: cannot make the window icon: {}", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

bool Renderer::ReadPixels(Image& out) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  out = Image::Blank(w, h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
      0) {
    spdlog::error("Renderer: cannot read the frame: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  Image frame;
  if (!ReadPixels(frame)) return false;
  // The frame is what the player sees: opaque, whatever alpha the blending left behind.
  for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(
      frame.rgba.data(), frame.width, frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    spdlog::error("Renderer: cannot wrap the frame for '{}': {}", path, SDL_GetError());
    return false;
  }
  const int result = IMG_SavePNG(shot, path.c_str());
  SDL_FreeSurface(shot);
  if (result != 0) {
    spdlog::error("Renderer: cannot write screenshot '{}': {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

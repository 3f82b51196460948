// The drawing target of the game: a window with SDL's accelerated renderer (falling back to the
// software renderer when no accelerated one starts), or, headless, SDL's software renderer on a
// hidden window (on the dummy video driver its surface is plain memory). Both take the same draw
// list, both can be resized with their textures kept, and both can write the current frame to a
// PNG, so a headless test run screenshots exactly what a player would see.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry_batcher.h"
#include "engine/render/software_drawer.h"
#include "engine/render/texture_store.h"

namespace engine {

struct RendererOptions {
  std::string title = "Handhold";
  int width = 540;  // pixels: the window's size, or the headless frame's
  int height = 960;
  bool headless = false;
  bool fullscreen = false;
  bool software = false;  // skip the accelerated renderer (benchmarks, odd drivers)
  bool vsync = true;
};

class Renderer {
 public:
  // Nullptr (with the reason logged) when neither renderer can start.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The target's size in pixels (a window's drawable size follows resizing).
  int Width() const;
  int Height() const;
  bool Accelerated() const { return accelerated; }
  bool Headless() const { return headless; }
  bool Fullscreen() const { return fullscreen; }
  TextureStore& Textures() { return *textures; }

  // Starts a frame: resets the list to the target's size and sets the colour behind everything.
  void BeginFrame(DrawList& list, Color clear);
  // Sorts the list and draws it. The first draw of a frame clears the target first, unless
  // opaque full-width pictures cover it (the background pieces); when one alone covers it,
  // whatever lies behind that one is skipped too, as it would only cost fill rate.
  RenderStats Draw(DrawList& list);
  // Shows the frame in the window (headless: nothing to show; the surface keeps it).
  void Present();

  // Gives the window (or the headless frame) a new size in pixels; a fullscreen window leaves
  // fullscreen first. The new size shows in Width()/Height() once SDL's events are pumped.
  void Resize(int width, int height);
  // Fills the screen (the desktop's mode, no mode change) or goes back to the window.
  void SetFullscreen(bool on);
  // The picture the window manager shows for the window (straight RGBA).
  void SetIcon(const Image& icon);

  // The frame drawn so far as straight RGBA. Call before Present: a window's back buffer is
  // undefined after presenting.
  bool ReadPixels(Image& out);
  bool SaveScreenshot(const std::string& path);

  SDL_Renderer* Sdl() const { return renderer; }
  SDL_Window* Window() const { return window; }

 private:
  Renderer() = default;
  struct Band {
    float top, bottom;  // SDL pixels
  };
  // The rows an opaque, axis-aligned, full-width command overwrites, if it is one.
  std::optional<Band> OpaqueBand(const DrawList& list, const DrawCommand& cmd) const;
  bool CoveredTogether(const DrawList& list);

  SDL_Window* window = nullptr;
  bool headless = false;
  bool fullscreen = false;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureStore> textures;
  GeometryBatcher batcher;
  SoftwareDrawer softwareDrawer;
  Color clearColor = Color::Black();
  bool clearPending = false;
  std::vector<Band> bands;  // kept between frames
  bool accelerated = false;
  bool videoStarted = false;
};

}  // namespace engine

// UiFonts: the interface's text as textures, for every UiText of an engine: the game's font
// (opened on first use), the renderer and its string cache. The cache follows the render
// system's renderer, so a new window (a new texture store) gets its own. The cache releases its
// textures when it goes, so the engine must be destroyed before its renderer (the app does so).
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/render/texture_handle.h"
#include "engine/text/font_library.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"

namespace engine {

class Engine;
class TextTextures;
class TextureStore;

class UiFonts : public EngineSystem {
 public:
  explicit UiFonts(Engine& engine);
  ~UiFonts() override;

  static UiFonts& Of(Engine& engine);

  // The text as a texture of the engine's renderer; invalid without a renderer or for empty text.
  TextureHandle Texture(std::string_view text, const TextStyle& style);
  // The pixel size Texture's picture will have, without drawing it.
  TextSize Measure(std::string_view text, const TextStyle& style);

 private:
  Engine& engine_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextRenderer> renderer_;
  std::unique_ptr<TextTextures> textures_;
  const TextureStore* texturesFor_ = nullptr;
};

}  // namespace engine

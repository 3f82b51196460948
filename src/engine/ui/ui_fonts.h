// UiFonts: the interface's text as textures, for every UiText of an engine: the game's font
// (opened on first use), the renderer and its string cache. The cache follows the render
// system's renderer: a new window (a new texture store) gets a fresh cache, and the old one's
// textures are left to their store. When the engine goes, the textures are released only if
// their renderer is still attached; detach a renderer before destroying it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/render/texture_handle.h"
#include "engine/text/font_library.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"
#include "engine/ui/ui_text_cache.h"

namespace engine {

class Engine;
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
  void Open();

  Engine& engine_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextRenderer> renderer_;
  std::unique_ptr<UiTextCache> cache_;
};

}  // namespace engine
